#pragma once

#include "Medias/KLImageEffects.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

// The effects window of the media edit window: the image as it is beside
// the image with the chosen effects (sepia, sharpness, brightness,
// contrast), each turned on by its check box and set by its slider. A
// preview only: nothing of it is stored. It stands over its owner window.
class KLMediaEffectsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit KLMediaEffectsWindow(QWidget *owner);

    // The image the effects apply to; both views show it.
    void setImage(const QImage &image);
    QImage original() const { return m_original; }
    // The previewed image (the original while no effect is on).
    QImage preview() const { return m_preview; }

    // One filter of the preview, by its name ("sepia", "sharpenLuminance",
    // "colorControls"), with the settings given to it; brightness and
    // contrast share the one colour filter.
    struct Filter {
        QString name;
        QMap<QString, double> parameters;
        bool operator==(const Filter &) const = default;
    };
    // The filters the settings ask for, in the order they apply; an effect
    // that is off adds nothing and leaves its parameter out.
    static QList<Filter> filtersFor(const KLImageEffects::Settings &settings);
    // The filters of the preview as the controls last set them.
    QList<Filter> contentFilters() const { return m_filters; }
    // The settings of the controls (sliders count hundredths).
    KLImageEffects::Settings settings() const;

    // Reads the picture file (turned as it is meant to be seen), shows it
    // and brings the window to the front.
    void showFile(const QString &path);
    // Turns the effects off (sliders kept) and hides the window.
    void closeEffects();

    // Turns the four effects off; the preview shows the original again.
    void resetEffects();

    QCheckBox *cbSepia() const { return m_cbSepia; }
    QSlider *sliderSepia() const { return m_sliderSepia; }
    QCheckBox *cbNettete() const { return m_cbNettete; }
    QSlider *sliderNettete() const { return m_sliderNettete; }
    QCheckBox *cbBrightness() const { return m_cbBrightness; }
    QSlider *sliderBrightness() const { return m_sliderBrightness; }
    QCheckBox *cbContrast() const { return m_cbContrast; }
    QSlider *sliderContrast() const { return m_sliderContrast; }
    QPushButton *closeButton() const { return m_close; }

signals:
    void closeRequested();

private:
    // Recomputes the preview from the controls.
    void paramEffectChanged();
    // Each slider is enabled exactly while its check box is on.
    void updateInterfaceEffets();
    void showImages();
    void addEffect(class QGridLayout *grid, int row, const char *key, QCheckBox *&box, QSlider *&slider,
        int minimum, int maximum, int value);

    QImage m_original;
    QList<Filter> m_filters;
    QImage m_preview;
    // The picture at the preview's size: the effects follow the sliders
    // on it, never on the whole file.
    QImage m_scaled;
    QLabel *m_imageViewOriginal = nullptr;
    QLabel *m_imageViewEffets = nullptr;
    QCheckBox *m_cbSepia = nullptr;
    QSlider *m_sliderSepia = nullptr;
    QCheckBox *m_cbNettete = nullptr;
    QSlider *m_sliderNettete = nullptr;
    QCheckBox *m_cbBrightness = nullptr;
    QSlider *m_sliderBrightness = nullptr;
    QCheckBox *m_cbContrast = nullptr;
    QSlider *m_sliderContrast = nullptr;
    QPushButton *m_close = nullptr;
};
