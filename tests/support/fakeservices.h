/*
 * Each fake derives from a template base that writes its own address into one slot of the
 * kavServices() registry when it is constructed and clears that slot when it is destroyed. The
 * registry is the shared state: code under test finds the fake there, so the fake has to exist
 * before the lookup and outlive the use. Overrides either forward to a std::function member set by
 * the test or give a fixed answer, and those with a result mostly go through callOr. RealDocuments
 * uses the same registration to put a working service into the slot.
 */
#pragma once
// Fakes of the services the shell reaches in its subsystems, for the suites that link the shell.
// A fake puts itself into the registry while it lives (in place of what was there) and answers
// through the functions a test sets: without one a call does nothing and answers false, -1 or
// null.
#include "kavdataexportservice.h"
#include "kavdictationservice.h"
#include "kavdocumentservice.h"
#include "kavlistservice.h"
#include "kavmasterdataservice.h"
#include "kavphotoservice.h"
#include "kavprintingservice.h"
#include "kavreporteditorservice.h"
#include "kavscriptservice.h"
#include "kavservices.h"
#include "kavspellingservice.h"
#include "kavwiring.h"

#include <QModelIndex>

#include <functional>

namespace ovxtest {

// Registers the fake (a Base implementing Service) in its slot of the registry; takes it out
// again when it goes, unless another took its place meanwhile.
template <typename Service, typename Base = Service>
class RegisteredFake : public Base
{
public:
    // The registry holds a raw address. A copy would carry the slot but would not be registered
    // there, so copying is ruled out; declaring these also keeps the compiler from supplying
    // moves.
    RegisteredFake(const RegisteredFake &) = delete;
    RegisteredFake &operator=(const RegisteredFake &) = delete;
    ~RegisteredFake() override
    {
        // If fake A is followed by fake B in the same slot, destroying A first leaves B
        // registered. Destroying B first sets the slot to null; A is not put back.
        if (kavServices().*m_slot == this)
            kavServices().*m_slot = nullptr;
    }

protected:
    // The slot is a pointer to a member of the registry, so one template serves every service and
    // a slot of another service type does not compile.
    explicit RegisteredFake(Service *KAVServices::*slot)
        : m_slot(slot)
    {
        // This runs before the members of the derived fake are constructed, and the destructor
        // clears the slot after they are gone. Nothing may call the service, from another thread
        // for instance, during either phase.
        kavServices().*m_slot = this;
    }

private:
    // Kept so that the destructor clears the same slot that the constructor filled.
    Service *KAVServices::*m_slot;
};

// Result is deduced from the fallback: false gives bool and -1 gives int. A fallback of nullptr
// would be deduced as std::nullptr_t, so callers that return a pointer name the type themselves.
template <typename Result, typename Function, typename... Args>
Result callOr(const Function &function, Result otherwise, Args &&...args)
{
    // Calling an empty std::function throws std::bad_function_call, hence the test before the
    // call.
    return function ? function(std::forward<Args>(args)...) : otherwise;
}

struct FakeDocuments : RegisteredFake<KAVDocumentService> {
    FakeDocuments()
        : RegisteredFake(&KAVServices::documents)
    {
    }
    std::function<KAVDocumentLifecycle *(KAVDocument *)> onCreateLifecycle;
    std::function<KAVCloudSync *()> onCreateCloudSync;
    KAVDocumentLifecycle *createLifecycle(KAVDocument *document) override
    {
        return callOr<KAVDocumentLifecycle *>(onCreateLifecycle, nullptr, document);
    }
    KAVCloudSync *createCloudSync() override { return callOr<KAVCloudSync *>(onCreateCloudSync, nullptr); }
};

// The program's own document service: the adapter over the real document store.
struct RealDocuments : RegisteredFake<KAVDocumentService, KAVDesktopDocuments> {
    // The second template argument supplies the implementation, while the slot is still typed by
    // the service interface. No override is needed here.
    RealDocuments()
        : RegisteredFake(&KAVServices::documents)
    {
    }
};

struct FakeSpelling : RegisteredFake<KAVSpellingService> {
    FakeSpelling()
        : RegisteredFake(&KAVServices::spelling)
    {
    }
    // Read at each isActive call, so a test can change it while the window is open.
    bool active = false;
    void setUp() override {}
    void reportProblems() override {}
    bool isActive() const override { return active; }
};

// Without a report editor port the window has no report editor; the docks stay empty.
struct FakeReportEditorService : RegisteredFake<KAVReportEditorService> {
    FakeReportEditorService()
        : RegisteredFake(&KAVServices::reportEditor)
    {
    }
    // Handed out as it is and not deleted here: the test keeps the port alive for as long as the
    // window uses it, and sets it before the window asks for its report editor.
    KAVReportEditorPort *port = nullptr;
    // The two numbers are the workforce id and then the entry id; the compiler does not notice if
    // a test swaps them.
    std::function<bool(QWidget *, KAVDocument *, int, int, bool, KAVTimeRecordingResult *)> onRunTimeRecording;
    std::function<void(QWidget *, KAVDocument *)> onStartVelmora;
    KAVEntryListView *createEntryList(QWidget *) override { return nullptr; }
    KAVEntryDateView *createEntryDate(QWidget *) override { return nullptr; }
    KAVReportEditorPort *placeReportEditor(KAVMainWindow *) override { return port; }
    bool runTimeRecording(QWidget *parent, KAVDocument *document, int workforceId, int entryId, bool readOnly,
                          KAVTimeRecordingResult *result) override
    {
        // Without a function the answer is false and result is left untouched.
        return callOr(onRunTimeRecording, false, parent, document, workforceId, entryId, readOnly, result);
    }
    void startVelmora(QWidget *parent, KAVDocument *document) override
    {
        // callOr needs a value to fall back on, so calls that return void test their function
        // themselves.
        if (onStartVelmora)
            onStartVelmora(parent, document);
    }
};

struct FakePrinting : RegisteredFake<KAVPrintingService> {
    FakePrinting()
        : RegisteredFake(&KAVServices::printing)
    {
    }
    // The document is not passed on; the two texts are the file name and then the folder.
    std::function<void(QWidget *, const QList<int> &, KAVReportOutput, const QString &, const QString &)>
        onPrintReports;
    void runFontsDialog(QWidget *) override {}
    void runMarginsDialog(QWidget *) override {}
    KAVPrintPreviewView *createPreview(QWidget *) override { return nullptr; }
    void printReports(QWidget *parent, KAVDocument *, const QList<int> &entryIds, KAVReportOutput output,
                      const QString &fileName, const QString &folder) override
    {
        if (onPrintReports)
            onPrintReports(parent, entryIds, output, fileName, folder);
    }
    void runPrintTexts(QWidget *) override {}
    // A logo folder kept here.
    struct Folder : KAVLogoFolder {
        // Kept in memory, so a test can preset the folder or read back what was set.
        QString value;
        QString folder() const override { return value; }
        void setFolder(const QString &folder) override { value = folder; }
    } logos;
    // Returns a reference into the fake, which is valid for as long as the fake lives.
    KAVLogoFolder &logoFolder() override { return logos; }
};

struct FakeLists : RegisteredFake<KAVListService> {
    FakeLists()
        : RegisteredFake(&KAVServices::lists)
    {
    }
    std::function<void(QWidget *, KAVDocument *, int, KAVListKind, const QString &)> onRunListPrintout;
    // The first flag is separateLists and the second pdf, followed by the PDF's name and its
    // folder. The document is not passed on.
    std::function<void(QWidget *, bool, bool, const QString &, const QString &)> onPrintCompanyList;
    void runListPrintout(QWidget *parent, KAVDocument *document, int entryId, KAVListKind listKind,
                         const QString &projectName) override
    {
        if (onRunListPrintout)
            onRunListPrintout(parent, document, entryId, listKind, projectName);
    }
    void printCompanyList(QWidget *parent, KAVDocument *, bool separateLists, bool pdf, const QString &pdfName,
                          const QString &folder) override
    {
        if (onPrintCompanyList)
            onPrintCompanyList(parent, separateLists, pdf, pdfName, folder);
    }
    void printEmptyForm(QWidget *, KAVDocument *) override {}
};

struct FakePhotos : RegisteredFake<KAVPhotoService> {
    FakePhotos()
        : RegisteredFake(&KAVServices::photos)
    {
    }
    std::function<void(QWidget *, KAVDocument *, KAVPhotoCategory, int, const QString &)> onRunPhotoManager;
    // The first number is the entry id, the last one the group; the result goes back to the caller
    // unchanged, and -1 stands in when no function is set.
    std::function<int(QWidget *, KAVDocument *, int, const QPixmap &, int)> onRunSketchEditor;
    KAVPhotoManagers *createPhotoManagers(KAVMainWindow *) override { return nullptr; }
    void runPhotoManager(QWidget *parent, KAVDocument *document, KAVPhotoCategory category, int entryId,
                         const QString &title) override
    {
        if (onRunPhotoManager)
            onRunPhotoManager(parent, document, category, entryId, title);
    }
    int runSketchEditor(QWidget *parent, KAVDocument *document, int entryId, const QPixmap &pixmap, int group) override
    {
        return callOr(onRunSketchEditor, -1, parent, document, entryId, pixmap, group);
    }
    void runSketchSizeDialog(QWidget *) override {}
};

struct FakeDictation : RegisteredFake<KAVDictationService> {
    FakeDictation()
        : RegisteredFake(&KAVServices::dictation)
    {
    }
    std::function<bool(QWidget *, KAVDocument *, int)> onRecordDictation;
    std::function<bool(QWidget *, KAVDocument *, const QModelIndex &, const QModelIndex &, const QString &)>
        onPlayDictation;
    bool recordDictation(QWidget *parent, KAVDocument *document, int row) override
    {
        return callOr(onRecordDictation, false, parent, document, row);
    }
    bool playDictation(QWidget *parent, KAVDocument *document, const QModelIndex &audioIndex,
                       const QModelIndex &progressIndex, const QString &caption) override
    {
        return callOr(onPlayDictation, false, parent, document, audioIndex, progressIndex, caption);
    }
    void runDictationManager(KAVMainWindow *, KAVDocument *, int) override {}
};

// The album upload is offered while onUploadPhotoAlbum is set.
struct FakeScripts : RegisteredFake<KAVScriptService> {
    FakeScripts()
        : RegisteredFake(&KAVServices::scripts)
    {
    }
    std::function<void(QWidget *, KAVDocument *)> onUploadPhotoAlbum;
    QStringList previewSearchHit(KAVMainWindow *, KAVDocument *, int, const QString &, bool, bool) override
    {
        return {};
    }
    void runPocketPcScript(KAVMainWindow *, KAVDocument *, KAVPocketPcOperation, int) override {}
    void runPhotoAlbum(QWidget *, KAVDocument *) override {}
    // Does nothing even while onUploadPhotoAlbum is set; that function is reached through
    // uploadPhotoAlbum.
    void runPhotoAlbumUpload(QWidget *, KAVDocument *, const QList<int> &) override {}
    // The conversion of std::function to bool is explicit, so the return needs the cast.
    bool offersAlbumUpload() const override { return bool(onUploadPhotoAlbum); }
    void uploadPhotoAlbum(QWidget *parent, KAVDocument *document) override
    {
        if (onUploadPhotoAlbum)
            onUploadPhotoAlbum(parent, document);
    }
};

} // namespace ovxtest
