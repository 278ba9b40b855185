#pragma once

#include "Database/Objets DB/KLMedia.h"
#include "MainDocument/KLSaisieMediasWindowContract.h"
#include "Medias/KLImageObjectItem.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

struct KLNotification;
class MyDocument;

// What the owner's media window shows, decided without drawing: the owner's
// media in display order, the current one, the caption "<position>/<count>",
// the file facts of the current media, what previous and next may do, and
// the window title.
//
// The list is read again from the family file on every reload; a media
// whose record no longer loads is left out. The current index falls back to
// the first media when it is past the end of the list (a reload that
// shortened it) or negative.
class KLSaisieMediasModel
{
public:
    // The order of the list: by date, the owner's own order, by file name.
    enum TypeTri { TriParDate = 0, TriManuel = 1, TriParNom = 2 };

    struct Titles {
        // The owner as the title and the media menu name it.
        QString titreOwner;
        QString windowTitle;
    };

    // Nothing is read until the first reload.
    KLSaisieMediasModel(MyDocument *document, const KLMediaOwner &owner, qint64 selectedIndex);

    // The window's title: "<package>" prefixed by "media of" (or "of the"
    // for a place, a surname and a first name), then the owner's kind where
    // it says one, then the owner's description (an event adds "of" and its
    // owner).
    static Titles titles(MyDocument &document, const KLMediaOwner &owner);

    // True when the database change announced concerns this document: a
    // notice naming another document's URL does not; one without user
    // information, or without the URL, does.
    static bool concernsDocument(const KLNotification &notification, const QUrl &documentURL);

    // Stores the owner and the index, then reloads (the sort order stays).
    void changeOwner(const KLMediaOwner &owner, qint64 selectedIndex);
    // Reads the owner's media again and shows the current one; null: no
    // notice. False when nothing was done (no owner or document, another
    // document's notice).
    bool reloadMedia(const KLNotification *notification = nullptr);
    // Shows the media at the current index (falling back to the first).
    void showMedias();
    void selectMediaAtIndex(qint64 index);
    void clickPrevious() { selectMediaAtIndex(m_currentMediaIndex - 1); }
    void clickNext() { selectMediaAtIndex(m_currentMediaIndex + 1); }
    // Drops the document, the owner and the media; later reloads do nothing.
    void invalidate();

    MyDocument *document() const { return m_document; }
    const KLMediaOwner &owner() const { return m_owner; }
    // One item per media, with the link to the owner.
    const QList<KLImageObjectItem> &items() const { return m_items; }
    qint64 currentMediaIndex() const { return m_currentMediaIndex; }
    // Null while no media is shown.
    KLMedia *currentMedia() { return m_currentMedia ? &*m_currentMedia : nullptr; }
    int typeTriMedia() const { return m_typeTriMedia; }
    void setTypeTriMedia(int type) { m_typeTriMedia = type; }

    const Titles &currentTitles() const { return m_titles; }
    QString titreOwner() const { return m_titles.titreOwner; }
    QString strXxxOnXxx() const { return m_strXxxOnXxx; }
    bool bHasMedia() const { return m_bHasMedia; }
    bool bHasMedias() const { return m_bHasMedias; }
    bool bEnablePrevious() const { return m_bEnablePrevious; }
    bool bEnableNext() const { return m_bEnableNext; }
    bool bPrincipal() const { return m_bPrincipal; }
    bool bEnablePrincipal() const { return m_bEnablePrincipal; }
    QString bFileType() const { return m_bFileType; }
    QString bFileSize() const { return m_bFileSize; }
    QString bImageSize() const { return m_bImageSize; }

private:
    void loadDataSource(const QList<qint64> &mediaIDs);
    void dropItems();
    void updateBinding();

    QPointer<MyDocument> m_document;
    KLMediaOwner m_owner;
    QList<KLImageObjectItem> m_items;
    std::optional<KLMedia> m_currentMedia;
    qint64 m_currentMediaIndex = 0;
    int m_typeTriMedia = TriParDate;
    Titles m_titles;
    QString m_strXxxOnXxx;
    bool m_bHasMedia = false;
    bool m_bHasMedias = false;
    bool m_bEnablePrevious = false;
    bool m_bEnableNext = false;
    bool m_bPrincipal = false;
    bool m_bEnablePrincipal = false;
    QString m_bFileType;
    QString m_bFileSize = QStringLiteral("-");
    QString m_bImageSize = QStringLiteral("-");
};
