#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Database/Objets DB/KLMedia.h"
#include "MainDocument/KLSaisieMediaWindowContract.h"
#include "Medias/Fenetres/KLZoomCursor.h"
#include "Medias/KLSaisieMediaModel.h"
#include "Outils/Controls/Fenetres/KLViewDelegate.h"

#include <QCursor>
#include <QImage>
#include <QPointer>

#include <optional>

class KLBandeletteMediaController;
class KLMediaEffectsWindow;
class KLNoteFormatPanels;
class KLTextField;
class KLView;
class MyDocument;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QSplitter;
class QTextEdit;
struct KLNotification;

// The edit window of one media (layout "SaisieMediaModal"): the media large
// in a zoomable view with its name, stored path, type and sizes, its date,
// note and privacy, the missing-file strip under the view, a preview of
// image effects, opening the file and choosing a replacement file.
//
// Nothing is written while the window is open. OK compares the fields with
// their values at opening and, when something differs, saves the date, the
// privacy and the note, applies a chosen replacement file and tells the
// delegate true; otherwise, and on Cancel, the delegate hears false. Without
// a delegate OK and Cancel do nothing. The window never closes itself: its
// owner does, on the answer.
class KLSaisieMediaModalWinController : public KLWindowController, public KLViewDelegate
{
    Q_OBJECT
public:
    // The zoom's upper limit, whatever was stored.
    static constexpr double kZoomMax = 4.0;
    static constexpr double kZoomMin = 0.1;

    KLSaisieMediaModalWinController(
        MyDocument *document, const KLMedia &media, KLSaisieMediaDelegate *delegate);
    ~KLSaisieMediaModalWinController() override;

    class Maker : public KLSaisieMediaWindowMaker
    {
    public:
        std::unique_ptr<KLSaisieMediaWindow> make(
            MyDocument &document, const KLMedia &media, KLSaisieMediaDelegate *delegate) override;
    };

    // Forgets the document, the delegate and the media; harmless twice.
    void invalidate() override;

    // --- Actions of the window's controls ------------------------------------------------
    void validateModalWindow();
    void cancelModalWindow();
    void replaceMedia();
    void changeZoom();
    void zoomMini();
    void zoomMax();
    void fontPanel();
    void colorPanel();
    void openEffectsWindow();
    void closeWindowEffects();
    // Opens the file the media was made from in its application.
    void startAppToReadMedia();

    // --- What the window shows ---------------------------------------------------------------
    MyDocument *mainDocument() const { return m_document; }
    const std::optional<KLMedia> &leMedia() const { return m_media; }
    bool bHasMedia() const { return m_hasMedia; }
    QString bFileType() const { return m_fileType; }
    QString bFileSize() const { return m_fileSize; }
    QString bImageSize() const { return m_imageSize; }
    double bZoomMax() const { return kZoomMax; }
    void setBZoomMax(double value) { m_storedZoomMax = value; }
    const QString &replacementMediaPath() const { return m_model.replacementPath(); }
    QImage imageReplacement() const { return m_imageReplacement; }
    QCursor zoomCursor() const { return m_zoomCursor.cursor(); }

    QLabel *tfTitreMedia() const;
    QLabel *tfNomMedia() const;
    QLabel *tfCheminOriginal() const;
    QScrollArea *scrollView() const;
    KLView *vueMedia() const;
    QWidget *vueBandelette() const;
    QWidget *resizeViewBandelette() const;
    QWidget *viewButton() const;
    KLBandeletteMediaController *bandeletteController() const { return m_strip; }
    KLTextField *textFieldDate() const;
    QTextEdit *textViewComment() const;
    QCheckBox *buttonPriv() const;
    QSlider *sliderZoom() const;
    QSplitter *splitMain() const;
    QSplitter *splitBas() const;
    QPushButton *buttonOK() const;
    QPushButton *buttonCancel() const;
    QPushButton *buttonReplace() const;
    QPushButton *buttonEffects() const;
    QPushButton *buttonOpen() const;
    KLNoteFormatPanels *formatPanels() const { return m_panels; }
    KLMediaEffectsWindow *windowEffects() const { return m_effects; }

    // --- The media view's delegate -----------------------------------------------------------
    void didDoubleClickInView(KLView *view) override;
    void viewDidZoom(KLView *view, float scale) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Ui;

    void windowDidLoad();
    void awake();
    void showMedias(const KLNotification *notification);
    void activeBandelette();
    void updateBinding();
    void updateZoomCursor(Qt::KeyboardModifiers modifiers);
    void popZoomCursor();
    KLSaisieMediaModel::Fields fields() const;
    void answer(bool changed);

    std::unique_ptr<Ui> m_ui;
    QPointer<MyDocument> m_document;
    KLSaisieMediaDelegate *m_delegate = nullptr;
    std::optional<KLMedia> m_media;
    KLSaisieMediaModel m_model;
    KLBandeletteMediaController *m_strip = nullptr;
    KLNoteFormatPanels *m_panels = nullptr;
    KLMediaEffectsWindow *m_effects = nullptr;
    QString m_windowTitle;
    QImage m_imageReplacement;
    KLZoomCursor m_zoomCursor;
    // The user zoomed: the media is no longer fitted to the window's room.
    bool m_userZoomed = false;
    bool m_hasMedia = false;
    QString m_fileType;
    QString m_fileSize = QStringLiteral("-");
    QString m_imageSize = QStringLiteral("-");
    [[maybe_unused]] double m_storedZoomMax = kZoomMax;
};
