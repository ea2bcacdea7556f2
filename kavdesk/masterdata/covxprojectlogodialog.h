#pragma once
// The two project logos that the printouts draw in the page header: one panel per logo with a
// preview, a new picture from a file, removal and the alignment, and the two print settings of
// the logos. OK stores what changed in one transaction; a failure leaves everything as it was
// and keeps the dialog open.
#include <QDialog>
#include <QImage>
#include <QWidget>

#include <functional>

class KAVDocument;
class QCheckBox;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QSqlError;

class COvxProjectLogoPanel : public QWidget
{
    Q_OBJECT
public:
    // Alignment codes of the kav row.
    enum Alignment { NoLogo = 0, Left = 1, Centred = 2, Right = 3 };

    // Reads the logo (index 0 the first, 1 the second) of the open diary.
    COvxProjectLogoPanel(int logoIndex, QWidget *parent = nullptr);

    int logoIndex() const { return m_index; }
    QImage picture() const { return m_picture; }
    int storedImageId() const { return m_storedImageId; }
    // The code the radio buttons give; NoLogo without a picture.
    int alignment() const;
    // The picture was replaced or removed since the panel was read.
    bool isChanged() const { return m_changed; }

    // Inside the caller's transaction: deletes the replaced image row, inserts the new picture
    // and updates the kav row; false with the failing statement's error reported.
    bool save_logo(KAVDocument *document);

    // The folder the logo file dialog starts in and remembers: the print configuration's, which
    // the program installs; without it the settings key "Logo/logo directory" (default the
    // program folder).
    static std::function<QString()> logoFolder;
    static std::function<void(const QString &)> setLogoFolder;

public slots:
    void append_clicked();
    void delete_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void read_1_image();
    void read_2_image();
    void read_image(int imageId, int align);
    void show_image();
    int defaultAlignment() const { return m_index == 0 ? Left : Right; }
    void checkAlignment(int align);

    int m_index;
    QImage m_picture;
    int m_storedImageId = 0;
    int m_align = Left;
    bool m_changed = false;
    QScrollArea *m_preview = nullptr;
    QRadioButton *m_left = nullptr;
    QRadioButton *m_centred = nullptr;
    QRadioButton *m_right = nullptr;
};

class COvxProjectLogoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit COvxProjectLogoDialog(QWidget *parent = nullptr);

    COvxProjectLogoPanel *panel(int index) const { return index == 0 ? m_first : m_second; }

public slots:
    // Stores both panels in one transaction, then the two settings; accepts only when stored.
    void accept_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    COvxProjectLogoPanel *m_first;
    COvxProjectLogoPanel *m_second;
    QSpinBox *m_height;
    QCheckBox *m_underHeader;
};
