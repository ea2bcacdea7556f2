#pragma once
// What was edited in the open diary since its master data were last exported: read by the main
// window when it saves, compacts or exports master data, cleared with that export and when a
// diary is created or opened.
class KAVEditMarks
{
public:
    bool masterDataChanged() const { return m_masterDataChanged; }
    void setMasterDataChanged(bool changed = true) { m_masterDataChanged = changed; }
    bool companyOrderChanged() const { return m_companyOrderChanged; }
    void setCompanyOrderChanged() { m_companyOrderChanged = true; }
    bool lockedReportArchived() const { return m_lockedReportArchived; }
    void setLockedReportArchived() { m_lockedReportArchived = true; }
    // A company cell or row was edited; the project data dialog's OK turns it into the
    // master-data mark. Cleared with that mark.
    bool companyListsEdited() const { return m_companyListsEdited; }
    void setCompanyListsEdited(bool edited = true) { m_companyListsEdited = edited; }
    // Clears every mark.
    void clear() { *this = KAVEditMarks(); }

private:
    bool m_masterDataChanged = false;
    bool m_companyOrderChanged = false;
    bool m_lockedReportArchived = false;
    bool m_companyListsEdited = false;
};
