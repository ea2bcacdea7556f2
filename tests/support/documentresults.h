#pragma once
// The results of saves and opens as test data and in the messages of failed comparisons.
#include "ovxdocumentresult.h"

#include <QMetaType>
#include <QtTest>

Q_DECLARE_METATYPE(ovx::SaveResult)
Q_DECLARE_METATYPE(ovx::OpenResult)

namespace ovx {

inline char *toString(SaveResult result)
{
    switch (result) {
    case SaveResult::Saved:
        return qstrdup("Saved");
    case SaveResult::Cancelled:
        return qstrdup("Cancelled");
    case SaveResult::Failed:
        break;
    }
    return qstrdup("Failed");
}

inline char *toString(OpenResult result)
{
    switch (result) {
    case OpenResult::Opened:
        return qstrdup("Opened");
    case OpenResult::Cancelled:
        return qstrdup("Cancelled");
    case OpenResult::Failed:
        break;
    }
    return qstrdup("Failed");
}

} // namespace ovx
