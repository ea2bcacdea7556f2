#pragma once
// The process-wide print configuration of kavdesk: the five printout fonts, the page margins
// in millimetres and the folders of the last PDF and logo, kept under Printout/ and Logo/.
// Every printout copies it when it is created.
#include <QFont>
#include <QObject>
#include <QString>

class COvxSettings;

class COvxConfig : public QObject
{
    Q_OBJECT
public:
    // Defaults that other subsystems take from here (not stored by the configuration).
    static constexpr int default_photo_size = 1000;
    static constexpr int default_sketch_width = 800;
    static constexpr int default_sketch_height = 600;

    // The one configuration, made on first use as a child of the application and loaded.
    static COvxConfig *instance();

    // Default fonts, both folders the program folder, margins 15/15/10/10 mm; then the stored
    // values. Programs use instance(); tests may build their own.
    explicit COvxConfig(QObject *parent = nullptr);
    ~COvxConfig() override;

    void set_defaults();
    void load();
    void save();
    // The body font; the small footer font follows its family and style at its own size.
    void set_body_font(const QFont &font);

    static QFont default_header_font();
    static QFont default_headings_font();
    static QFont default_body_font();
    static QFont default_footer_font();
    static QFont default_small_footer_font();

    COvxSettings *settings = nullptr;
    QFont header_font;
    QFont headings_font;
    QFont body_font;
    QFont footer_font;
    QFont small_footer_font;
    int left_margin = 15;
    int right_margin = 15;
    int top_margin = 10;
    int bottom_margin = 10;
    QString pdf_directory;
    QString logo_directory;
};
