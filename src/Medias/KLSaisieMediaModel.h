#pragma once

#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Plateforme/KLResult.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

class KLMedia;

// What the media edit window and its missing-file strip decide without
// drawing: when the strip shows, where the media, the strip and the button
// row stand, the names the window shows for a replacement file, whether OK
// has anything to save, and the save itself.
class KLSaisieMediaModel
{
public:
    // A display area up to this size each way shows the strip only over the
    // not-found picture.
    static constexpr double kStripMinimumSide = 320;

    // Whether the missing-file strip shows for a media in a display area of
    // that size: only when the file the media was made from (its stored
    // path, not the package copy) is missing, and then when the area is
    // larger than 320 points either way or the media shows the not-found
    // picture. No media: never.
    static bool stripShown(KLMedia *media, QSizeF displayArea);

    // The parts of the area that the media, the strip and the button row
    // share (y downwards): the button row along the bottom, the strip just
    // above it while it shows, the media in what is left above.
    struct Frames {
        QRectF media;
        QRectF strip;
        QRectF buttons;
    };
    static Frames frames(QSizeF area, double buttonHeight, double stripHeight, bool stripShown);

    // The name shown for a chosen file: its file name, without the
    // extension when that is exactly "jpg".
    static QString replacementName(const QString &path);
    // "<stem> - <name>", the name as it stands ("%" and all).
    static QString windowTitle(const QString &stem, const QString &name);

    // The fields a user edits.
    struct Fields {
        QString date;
        KLAttributedString note;
        bool prive = false;
    };

    // Keeps the fields as the window opens with them, and the media's
    // stored path.
    void remember(const KLMedia &media, const Fields &opening);
    const Fields &opening() const { return m_opening; }

    // The file chosen to replace the media's, applied on OK; empty: none.
    const QString &replacementPath() const { return m_replacementPath; }
    void setReplacementPath(const QString &path) { m_replacementPath = path; }
    bool hasReplacement() const { return !m_replacementPath.isEmpty(); }

    // Whether OK has something to save: the date text, the note, the
    // privacy or the stored path differs from the opening, or a
    // replacement is pending.
    bool changed(const KLMedia &media, const Fields &now) const;

    // Gives the media the privacy and the date of the fields and saves it
    // with undo, gives its note the text (saved without undo; an empty text
    // removes the note's row), then replaces its file when one is pending.
    // Stops at the first failed step.
    static KLResult<void> save(KLMedia &media, const Fields &now, const QString &replacementPath);

private:
    Fields m_opening;
    QString m_chemin;
    QString m_replacementPath;
};
