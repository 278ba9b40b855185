/*
 * Shows a picture beside a copy with up to four effects applied, and computes that copy anew
 * whenever a control changes. A check box toggle or a slider move ends in paramEffectChanged,
 * which reads the controls into one settings value, derives both the filter list and the preview
 * from it, then redraws the views and enables or disables the sliders. The effects work on a
 * reduced copy prepared once per picture by setImage.
 */
#include "Medias/Fenetres/KLMediaEffectsWindow.h"

#include "Medias/KLImageEffects.h"
#include "Outils/Categories/KLImageBudget.h"
#include "Outils/Categories/KLStringCat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace
{

// Serves both as the minimum side of the two views and as the box the picture is reduced to before
// the effects run, so raising it makes each slider step cost more.
constexpr int kPreviewSide = 240;

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

QLabel *imageView(const char *name, QWidget *parent)
{
    auto *view = new QLabel(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setAlignment(Qt::AlignCenter);
    view->setMinimumSize(kPreviewSide, kPreviewSide);
    view->setFrameShape(QFrame::StyledPanel);
    return view;
}

} // namespace

KLMediaEffectsWindow::KLMediaEffectsWindow(QWidget *owner)
    : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("windowEffects"));
    setWindowTitle(text("KLLOC_EFFETS_TITRE"));
    auto *column = new QVBoxLayout(this);
    auto *images = new QGridLayout;
    images->addWidget(new QLabel(text("KLLOC_EFFETS_ORIGINAL"), this), 0, 0, Qt::AlignHCenter);
    images->addWidget(new QLabel(text("KLLOC_EFFETS_APERCU"), this), 0, 1, Qt::AlignHCenter);
    m_imageViewOriginal = imageView("imageViewOriginal", this);
    m_imageViewEffets = imageView("imageViewEffets", this);
    images->addWidget(m_imageViewOriginal, 1, 0);
    images->addWidget(m_imageViewEffets, 1, 1);
    column->addLayout(images, 1);

    // Slider units: hundredths of the effect's setting.
    auto *grid = new QGridLayout;
    // The slider column takes the spare width; the check boxes keep the width of their text.
    grid->setColumnStretch(1, 1);
    // The last three numbers are minimum, maximum and start value. Sharpness starts at 40, which
    // settings() reads as 0.40; contrast runs from 0.25 to 4.00 and starts at 1.00.
    addEffect(grid, 0, "KLLOC_EFFETS_SEPIA", m_cbSepia, m_sliderSepia, 0, 100, 100);
    addEffect(grid, 1, "KLLOC_EFFETS_NETTETE", m_cbNettete, m_sliderNettete, 0, 200, 40);
    addEffect(grid, 2, "KLLOC_EFFETS_LUMINOSITE", m_cbBrightness, m_sliderBrightness, -100, 100, 0);
    addEffect(grid, 3, "KLLOC_EFFETS_CONTRASTE", m_cbContrast, m_sliderContrast, 25, 400, 100);
    column->addLayout(grid);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    m_close = new QPushButton(text("KLLOC_EFFETS_FERMER"), this);
    m_close->setObjectName(QStringLiteral("closeWindowEffects"));
    row->addWidget(m_close);
    column->addLayout(row);
    // The button only emits the signal. Hiding the window is left to the receiver, for which
    // closeEffects exists.
    connect(m_close, &QPushButton::clicked, this, &KLMediaEffectsWindow::closeRequested);
    // No toggle has happened yet, so without this call the sliders would stay enabled beside check
    // boxes that are off.
    updateInterfaceEffets();
}

// The signals are connected after setRange and setValue. Connected earlier, a start value would
// call paramEffectChanged while the controls of the later rows are still null, and settings()
// reads all of them.
void KLMediaEffectsWindow::addEffect(QGridLayout *grid, int row, const char *key, QCheckBox *&box,
    QSlider *&slider, int minimum, int maximum, int value)
{
    box = new QCheckBox(text(key), this);
    slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setMinimumWidth(160);
    grid->addWidget(box, row, 0);
    grid->addWidget(slider, row, 1);
    connect(box, &QCheckBox::toggled, this, &KLMediaEffectsWindow::paramEffectChanged);
    connect(slider, &QSlider::valueChanged, this, &KLMediaEffectsWindow::paramEffectChanged);
}

// A picture of 1000 x 500 is reduced to 240 x 120 for the effects, while one of 200 x 100 is kept
// as it is, since scaling it to the box would only enlarge it.
void KLMediaEffectsWindow::setImage(const QImage &image)
{
    m_original = image;
    m_scaled = image.isNull() || (image.width() <= kPreviewSide && image.height() <= kPreviewSide)
        ? image
        : image.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    paramEffectChanged();
}

void KLMediaEffectsWindow::showFile(const QString &path)
{
    QImageReader reader(path);
    // Must precede the read, because the orientation stored in the file is applied during
    // decoding.
    reader.setAutoTransform(true);
    // A failed read becomes a null image, so the original view is emptied instead of keeping the
    // previous picture.
    setImage(KLImageBudget::readOne(reader, KLImageBudget::kMaxPhotoSide).value_or(QImage()));
    show();
    raise();
    activateWindow();
}

void KLMediaEffectsWindow::closeEffects()
{
    resetEffects();
    hide();
}

void KLMediaEffectsWindow::resetEffects()
{
    for (QCheckBox *box : { m_cbSepia, m_cbNettete, m_cbBrightness, m_cbContrast }) {
        // Blocked signals make the loop cost one recomputation, the explicit call below, instead
        // of one for each box that was on.
        const QSignalBlocker blocker(box);
        box->setChecked(false);
    }
    paramEffectChanged();
}

// Slider values are filled in even for effects that are off; the flags tell whether they count.
// The divisor is 100.0 because 40 / 100 in integers would give 0 instead of 0.40.
KLImageEffects::Settings KLMediaEffectsWindow::settings() const
{
    KLImageEffects::Settings settings;
    settings.sepia = m_cbSepia->isChecked();
    settings.sepiaIntensity = m_sliderSepia->value() / 100.0;
    settings.sharpen = m_cbNettete->isChecked();
    settings.sharpness = m_sliderNettete->value() / 100.0;
    settings.brightness = m_cbBrightness->isChecked();
    settings.brightnessValue = m_sliderBrightness->value() / 100.0;
    settings.contrast = m_cbContrast->isChecked();
    settings.contrastValue = m_sliderContrast->value() / 100.0;
    return settings;
}

// With sharpening on at 0.4 and contrast on at 1.5, the result is sharpenLuminance {sharpness 0.4}
// followed by colorControls {contrast 1.5}. With all effects off the list is empty.
QList<KLMediaEffectsWindow::Filter> KLMediaEffectsWindow::filtersFor(const KLImageEffects::Settings &settings)
{
    QList<Filter> filters;
    if (settings.sepia)
        filters.append(
            { QStringLiteral("sepia"), { { QStringLiteral("intensity"), settings.sepiaIntensity } } });
    if (settings.sharpen)
        filters.append(
            { QStringLiteral("sharpenLuminance"), { { QStringLiteral("sharpness"), settings.sharpness } } });
    if (settings.brightness || settings.contrast) {
        Filter colour { QStringLiteral("colorControls"), {} };
        if (settings.brightness)
            colour.parameters.insert(QStringLiteral("brightness"), settings.brightnessValue);
        if (settings.contrast)
            colour.parameters.insert(QStringLiteral("contrast"), settings.contrastValue);
        filters.append(colour);
    }
    return filters;
}

// One reading of the controls feeds both the filters and the picture, so they cannot disagree. The
// effects start from m_scaled each time and so never pile up on an earlier preview.
void KLMediaEffectsWindow::paramEffectChanged()
{
    const KLImageEffects::Settings now = settings();
    m_filters = filtersFor(now);
    m_preview = KLImageEffects::apply(m_scaled, now);
    showImages();
    updateInterfaceEffets();
}

void KLMediaEffectsWindow::updateInterfaceEffets()
{
    m_sliderSepia->setEnabled(m_cbSepia->isChecked());
    m_sliderNettete->setEnabled(m_cbNettete->isChecked());
    m_sliderBrightness->setEnabled(m_cbBrightness->isChecked());
    m_sliderContrast->setEnabled(m_cbContrast->isChecked());
}

void KLMediaEffectsWindow::showImages()
{
    // Scales up as well as down: a picture of 60 x 30 is drawn at 240 x 120 although its effects
    // were computed at 60 x 30. A null image clears the view.
    const auto fitted = [](const QImage &image) {
        return image.isNull() ? QPixmap()
                              : QPixmap::fromImage(image.scaled(
                                  kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    m_imageViewOriginal->setPixmap(fitted(m_original));
    m_imageViewEffets->setPixmap(fitted(m_preview));
}
