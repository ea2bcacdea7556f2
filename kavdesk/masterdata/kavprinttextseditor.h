#pragma once
// The dialog "Drucktexte ändern": the printout texts of the current language in two columns
// (default and text to print), OK to store them, Cancel or Escape to discard the edits after
// asking, and the factory reset.
#include <QDialog>

#include <memory>

class KAVPrintTextModel;

namespace Ui {
class KAVPrintTextsEditorClass;
}

class KAVPrintTextsEditor : public QDialog
{
    Q_OBJECT
public:
    // The model is the one of the printout texts (not owned; it outlives the dialog).
    KAVPrintTextsEditor(KAVPrintTextModel *model, QWidget *parent = nullptr);
    // Stores the geometry and the header states.
    ~KAVPrintTextsEditor() override;

    // Cancel, Escape and the close button: the edits are discarded after the user agreed; a
    // refusal keeps the dialog open.
    void reject() override;

private slots:
    void saveTexts();
    void restoreFactoryDefaults();

private:
    // True when nothing is to be lost or the user agreed to lose it.
    bool askDiscard();

    std::unique_ptr<Ui::KAVPrintTextsEditorClass> ui;
    KAVPrintTextModel *m_model;
};
