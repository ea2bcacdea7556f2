/*
 * Ties the word lists to kavdesk's settings keys, factory lists, editor and fields, through one
 * profile object created at its first use.
 */
#include "kavcompleterprofile.h"

#include "completereditor.h"
#include "ovxwindowstate.h"

KAVCompleterProfile::KAVCompleterProfile() : CompleterProfile(CompleterKeys::kavdesk())
{
}

void KAVCompleterProfile::writeFactoryWords(const QString &, const QString &, int, int) const
{
    // The field's names do not matter: all factory lists are written together, and only while the
    // language group is missing.
    initDefaultCompleterLists(true);
}

void KAVCompleterProfile::resetToFactoryLists() const
{
    initDefaultCompleterLists(false);
}

void KAVCompleterProfile::openEditor(QWidget *window) const
{
    Q_UNUSED(window)
    openWordListEditor();
}

void KAVCompleterProfile::setUpFields() const
{
    if (m_fields && ovxMainWindow())
        m_fields->setUpCompleterFields();
}

KAVCompleterProfile &kavCompleterProfile()
{
    static KAVCompleterProfile profile;
    return profile;
}
