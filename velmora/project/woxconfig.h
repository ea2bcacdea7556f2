#pragma once
// Velmora's print configuration: the fonts and page margins of the defect printout and the
// default picture sizes. One process-wide object, fixed for the whole run.
#include "ovxstorednumber.h"

#include <QFont>
#include <QObject>

class WOXConfig : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultImageSize = 1000;
    static constexpr int defaultPlanSize = 5000;
    // The edges the picture-size dialogs offer, in pixels.
    static constexpr ovx::NumberRange pictureSizeRange{300, 5000};

    // "Foto/Imagesize" and "Plans/Plansize" within that range, else their defaults.
    static int storedImageSize();
    static int storedPlanSize();

    // The one configuration, created with the application object as parent on first use.
    static WOXConfig *instance();

    int leftMargin() const { return m_leftMargin; }
    int rightMargin() const { return m_rightMargin; }
    int topMargin() const { return m_topMargin; }
    int bottomMargin() const { return m_bottomMargin; }
    QFont headerFont() const { return m_headerFont; }
    QFont headingFont() const { return m_headingFont; }
    QFont bodyFont() const { return m_bodyFont; }
    QFont bodyBoldFont() const { return m_bodyBoldFont; }
    QFont footerFont() const { return m_footerFont; }
    QFont smallFooterFont() const { return m_smallFooterFont; }

private:
    explicit WOXConfig(QObject *parent);

    int m_leftMargin = 15;
    int m_rightMargin = 15;
    int m_topMargin = 10;
    int m_bottomMargin = 10;
    QFont m_headerFont;
    QFont m_headingFont;
    QFont m_bodyFont;
    QFont m_bodyBoldFont;
    QFont m_footerFont;
    QFont m_smallFooterFont;
};
