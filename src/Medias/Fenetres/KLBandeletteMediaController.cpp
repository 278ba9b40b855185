/*
 * Builds the band that offers to locate or replace a media's file, and decides when it shows. The
 * host calls useBandeletteMedia, which stores a copy of the media, asks
 * KLSaisieMediaModel::stripShown for the verdict and applies it to the view once that has a
 * parent. The two buttons then act on the stored copy, so they do nothing while no media is set.
 * The view belongs to the controller until a host parents it.
 */
#include "Medias/Fenetres/KLBandeletteMediaController.h"

#include "MainDocument/MyDocument.h"
#include "Medias/KLSaisieMediaModel.h"
#include "Outils/Categories/KLStringCat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

} // namespace

KLBandeletteMediaController::KLBandeletteMediaController(MyDocument *document, QObject *parent)
    : QObject(parent)
    , m_document(document)
{
    buildView();
    m_view->hide();
}

KLBandeletteMediaController::~KLBandeletteMediaController()
{
    // A view that no host took goes with the controller.
    if (m_view && !m_view->parent())
        delete m_view;
}

// The layout "BandeletteMedia": a pale yellow band with the message on the
// left and the two buttons on the right.
void KLBandeletteMediaController::buildView()
{
    m_view = new QWidget;
    m_view->setObjectName(QStringLiteral("BandeletteMedia"));
    m_view->setAttribute(Qt::WA_StyledBackground);
    // The selector by object name keeps the background and the border off the label and the
    // buttons inside the band.
    m_view->setStyleSheet(
        QStringLiteral("#BandeletteMedia { background: #fff4c2; border-top: 1px solid #d9c77a; }"));
    auto *row = new QHBoxLayout(m_view);
    row->setContentsMargins(10, 4, 10, 4);
    m_message = new QLabel(text("KLLOC_BANDELETTE_MEDIA_MESSAGE"), m_view);
    m_message->setObjectName(QStringLiteral("txtLoc"));
    m_message->setWordWrap(true);
    row->addWidget(m_message, 1);
    m_locate = new QPushButton(text("KLLOC_BANDELETTE_MEDIA_LOCALISER"), m_view);
    m_locate->setObjectName(QStringLiteral("localisation"));
    row->addWidget(m_locate);
    m_replace = new QPushButton(text("KLLOC_BANDELETTE_MEDIA_REMPLACER"), m_view);
    m_replace->setObjectName(QStringLiteral("replaceMedia"));
    row->addWidget(m_replace);
    connect(m_locate, &QPushButton::clicked, this, &KLBandeletteMediaController::localisation);
    connect(m_replace, &QPushButton::clicked, this, &KLBandeletteMediaController::replaceMedia);
}

void KLBandeletteMediaController::setLeMedia(const KLMedia *media)
{
    if (media)
        m_media = *media;
    else
        m_media.reset();
}

// The result is returned even while the view has no parent and stays hidden, so a host that takes
// the view later has to ask again or apply the result itself.
bool KLBandeletteMediaController::useBandeletteMedia(const KLMedia *media, const QRectF &displayArea)
{
    setLeMedia(media);
    const bool shown = KLSaisieMediaModel::stripShown(m_media ? &*m_media : nullptr, displayArea.size());
    // A view no host has taken yet would show as a window of its own.
    if (m_view && m_view->parentWidget())
        m_view->setVisible(shown);
    return shown;
}

void KLBandeletteMediaController::localisation()
{
    // Either can be empty here: m_document is a QPointer and goes null with the document, and
    // setLeMedia(nullptr) clears the media.
    if (m_document && m_media)
        m_document->locateMedia(&*m_media);
}

void KLBandeletteMediaController::replaceMedia()
{
    if (m_media)
        KLMedia::replaceMediaWithOpenPanel(*m_media, true);
}
