#pragma once
// The 91 numbered captions and phrases of the hand-drawn printouts (section captions, photo
// titles, field labels, the page line), each in the user's wording of the current language
// when there is one (KAVPrintTextModel), else in its translated default wording.
#include <QObject>
#include <QString>
#include <QStringList>

class KAVPrintTextModel;

class COvxTexts : public QObject
{
    Q_OBJECT
public:
    static constexpr int TextCount = 91;

    // The one object of the process, made on first use and never deleted.
    static COvxTexts *instance();

    // Builds the default list in the current interface language and the model of the user's
    // texts. Programs use instance(); tests may build their own.
    explicit COvxTexts(QObject *parent = nullptr);

    // Text n (0 to 90); empty outside.
    QString text(int index) const;
    // Every row of the model back to its default wording (nothing is stored).
    void reset_to_defaults();

    // The user's texts; shown and edited by the print-texts editor, reloaded after settings
    // were imported.
    KAVPrintTextModel *model() const { return m_model; }
    const QStringList &defaults() const { return m_defaults; }

private:
    QStringList m_defaults;
    KAVPrintTextModel *m_model = nullptr;
};
