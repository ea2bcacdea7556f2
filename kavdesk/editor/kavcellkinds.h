/*
 * Tests an editor kind for membership in a family, so that callers ask one question instead of
 * listing kinds. The tests hold no state and do not call each other, so their order does not
 * matter. A new enumerator joins a family only once it is named here, except inside the range that
 * isText compares.
 */
#pragma once
// The groups of editor kinds that share an editor, a write-back rule or a way of painting; only
// the cell delegate's sources include this.
#include "kavitemdelegate.h"

namespace cellkinds {
inline bool isChooser(int kind)
{
    // The kind comes as a plain int, so a number that is no enumerator ends in the default branch
    // and gives false.
    switch (kind) {
    case KAVItemDelegate::PersonChooser:
    case KAVItemDelegate::CompanyChooser:
    case KAVItemDelegate::CompanyChooserFormat2:
    case KAVItemDelegate::PersonOrCompanyChooser:
    case KAVItemDelegate::DefectPhotoCompanyChooser:
    case KAVItemDelegate::DefectCompanyChooser:
        return true;
    default:
        return false;
    }
}

inline bool isCompleterLine(int kind)
{
    switch (kind) {
    case KAVItemDelegate::TimeRecordingPersonType:
    case KAVItemDelegate::MaterialProcess:
    case KAVItemDelegate::MaterialNote:
    case KAVItemDelegate::MaterialConditions:
    case KAVItemDelegate::MaterialWorkflow:
    case KAVItemDelegate::DeliveryNumber:
    case KAVItemDelegate::DeliveryIndex:
    case KAVItemDelegate::DeliveryComment:
    case KAVItemDelegate::PhotoComment:
    case KAVItemDelegate::MeasureLocation:
    case KAVItemDelegate::MeasureNote:
    case KAVItemDelegate::MaterialUnit:
    case KAVItemDelegate::EquipmentText:
        return true;
    default:
        return false;
    }
}

// The multi-line text kinds (the defect description included).
inline bool isText(int kind)
{
    // The range test depends on the order of the enum: an enumerator inserted between
    // ObstructionText and WorkforceCommentText becomes a text kind without a change here.
    return kind == KAVItemDelegate::MeasureText || kind == KAVItemDelegate::MaterialText
           || kind == KAVItemDelegate::DescriptionText
           || (kind >= KAVItemDelegate::ObstructionText && kind <= KAVItemDelegate::WorkforceCommentText)
           || kind == KAVItemDelegate::TelephoneNoticeText || kind == KAVItemDelegate::ConcernText
           || kind == KAVItemDelegate::DefectDescription;
}

inline bool isDate(int kind)
{
    return kind == KAVItemDelegate::DateEdit || kind == KAVItemDelegate::ProgressDateEdit;
}

inline bool isTime(int kind)
{
    return kind == KAVItemDelegate::TimeEdit || kind == KAVItemDelegate::TimeRecordingTime
           || kind == KAVItemDelegate::EquipmentEntryTime || kind == KAVItemDelegate::EquipmentExitTime;
}

inline bool isDuration(int kind)
{
    return kind == KAVItemDelegate::OperatingTime || kind == KAVItemDelegate::Downtime;
}
} // namespace cellkinds
