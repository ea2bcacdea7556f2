#pragma once
// The document store and the cloud synchronisation as the main window is built with them.
// Implemented by the shell over the real document store (kavwiring.cpp); tests give fakes.
class KAVCloudSync;
class KAVDocument;
class KAVDocumentLifecycle;

class KAVDocumentService
{
public:
    virtual ~KAVDocumentService();
    // An adapter over the window's document, owned by the window.
    virtual KAVDocumentLifecycle *createLifecycle(KAVDocument *document) = 0;
    // The synchronisation, owned by the window; null for the program's own automatic one.
    virtual KAVCloudSync *createCloudSync() { return nullptr; }
};
