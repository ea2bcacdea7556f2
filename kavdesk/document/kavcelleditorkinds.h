#pragma once
// The editor kinds of a grid's cells, the number the table model gives each column and the
// cell editor (KAVItemDelegate, widgets/kavitemdelegate.h) acts on. Kinds without an editor of
// their own (0, 5, 8-11, 26-28, 30, 33, 34, 45, 46, 56) get a line edit with the word list of
// the table and column.

struct KAVCellEditorKinds {
    enum EditorKind {
        LineEdit = 0,
        PersonChooser = 1,                 // company list 1
        CompanyChooser = 2,                // company list 2
        CompanyChooserFormat2 = 3,
        CheckBox = 4,                      // no editor, the check state
        TimeRecordingPersonType = 5,
        MeasureText = 6,                   // text editor with the column's word list
        MaterialText = 7,
        MaterialProcess = 8,
        MaterialNote = 9,
        MaterialConditions = 10,
        MaterialWorkflow = 11,
        DescriptionText = 12,
        DateEdit = 13,
        TimeEdit = 14,
        SpinBox = 15,
        NoEditor = 16,                     // read-only cell
        PersonOrCompanyChooser = 17,       // both lists
        ObstructionText = 18,
        DefectText = 19,
        DelayText = 20,
        AcceptanceText = 21,
        AuxiliaryServiceText = 22,
        DirectiveText = 23,
        AttendeeCommentText = 24,
        WorkforceCommentText = 25,
        DeliveryNumber = 26,
        DeliveryIndex = 27,
        DeliveryComment = 28,
        PhotoComment = 30,
        DocumentFile = 31,                 // attached document; mode from the read-only state
        DocumentFileReadOnly = 32,
        MeasureLocation = 33,
        MeasureNote = 34,
        ProgressDateEdit = 35,
        TelephoneNoticeText = 36,
        ConcernText = 37,
        ReadOnlyLine = 38,
        DecimalLine = 39,                  // 0 or more, two decimals
        OtherTimeEdit = 40,
        DecimalReadOnly = 41,              // read-only, right-aligned
        BreakMinutes = 42,                 // spin box in steps of 5, suffix " min"
        HoursLine = 43,                    // decimal like 39
        TimeRecordingTime = 44,
        MaterialUnit = 45,
        EquipmentText = 46,
        EquipmentEntryTime = 47,
        EquipmentExitTime = 48,
        OperatingTime = 49,                // hours:minutes, "(?:[0-9]+:[0-5][0-9])?"
        Downtime = 50,
        ImageCount = 51,                   // no editor
        DefectOfPhoto = 52,
        DefectPhotoCompanyChooser = 53,    // company list 2
        DefectDescription = 54,            // large editor
        DefectCompanyChooser = 55,         // company list 2
        CompanyField = 56,
    };
};
