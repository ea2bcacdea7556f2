#pragma once
// The modal dialog that a whole-text check shows for each word the dictionary rejects; returns
// the user's choice and remembers its screen position in the settings.
#include <QDialog>
#include <QString>
#include <memory>

class KAVSpellChecker;
namespace Ui {
class KAVSpellCheckerDialogClass;
}

class KAVSpellCheckerDialog : public QDialog
{
    Q_OBJECT
public:
    enum SpellCheckAction {
        AbortCheck = 0,
        IgnoreOnce = 1,
        IgnoreAll = 2,
        ReplaceOnce = 3,
        ReplaceAll = 4,
        AddToDictionary = 5
    };
    Q_ENUM(SpellCheckAction)

    KAVSpellCheckerDialog(KAVSpellChecker *spellChecker, QWidget *parent);
    ~KAVSpellCheckerDialog() override;

    QString replacementText() const;

public slots:
    // Shows the dialog for one rejected word and returns the choice.
    SpellCheckAction checkWord(const QString &word);

protected slots:
    void ignoreOnce();
    void ignoreAll();
    void replaceOnce();
    void replaceAll();
    void add2Dictionary();

protected:
    // Velmora keeps the position under its own keys.
    KAVSpellCheckerDialog(KAVSpellChecker *spellChecker, QWidget *parent, const QString &positionKeyX,
                          const QString &positionKeyY);

private:
    void finish(SpellCheckAction action);

    std::unique_ptr<Ui::KAVSpellCheckerDialogClass> ui;
    QString m_unknownWord;
    KAVSpellChecker *m_spellChecker = nullptr;
    SpellCheckAction m_result = AbortCheck;
    QString m_keyX;
    QString m_keyY;
};

class WOXSpellCheckerDialog : public KAVSpellCheckerDialog
{
    Q_OBJECT
public:
    WOXSpellCheckerDialog(KAVSpellChecker *spellChecker, QWidget *parent);
};
