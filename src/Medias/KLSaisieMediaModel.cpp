/*
 * Holds the decisions of the media edit window apart from its drawing: the layout, the names
 * shown, whether anything changed and the save. remember() takes the state at opening, and
 * changed() compares the present fields with it, so remember() has to come first. save() is static
 * and touches none of that state: it works on the media and the values it is given.
 */
#include "Medias/KLSaisieMediaModel.h"

#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNote.h"
#include "Dates/KLDate.h"

#include <QFileInfo>

bool KLSaisieMediaModel::stripShown(KLMedia *media, QSizeF displayArea)
{
    if (!media)
        return false;
    // The comparison is strict: 320 by 320 is not large, 321 by 100 is. A large area settles the
    // question without loading the picture.
    const bool large = displayArea.width() > kStripMinimumSide || displayArea.height() > kStripMinimumSide;
    // The shared not-found picture is one image: its copies share its key.
    const bool candidate = large || media->fullImage().cacheKey() == KLMedia::notFoundImage().cacheKey();
    if (!candidate)
        return false;
    const QString &stored = media->originalFilePath();
    // A media with no stored path counts as one whose file is missing.
    return stored.isEmpty() || !QFileInfo::exists(stored);
}

KLSaisieMediaModel::Frames KLSaisieMediaModel::frames(
    QSizeF area, double buttonHeight, double stripHeight, bool stripShown)
{
    const double width = area.width();
    // The buttons are served first and the strip gets what they leave: in a height of 100, buttons
    // of 30 and a strip of 90 give 30, 70 and nothing for the media. The area's height must not be
    // negative, as std::clamp needs its bounds in order.
    const double buttons = std::clamp(buttonHeight, 0.0, area.height());
    const double strip = stripShown ? std::clamp(stripHeight, 0.0, area.height() - buttons) : 0.0;
    Frames result;
    result.buttons = QRectF(0, area.height() - buttons, width, buttons);
    // A hidden strip keeps a frame of no height at the top of the buttons, so the media reaches
    // down to them.
    result.strip = QRectF(0, result.buttons.top() - strip, width, strip);
    result.media = QRectF(0, 0, width, result.strip.top());
    return result;
}

QString KLSaisieMediaModel::replacementName(const QString &path)
{
    const QFileInfo file(path);
    return file.suffix() == QLatin1String("jpg") ? file.completeBaseName() : file.fileName();
}

QString KLSaisieMediaModel::windowTitle(const QString &stem, const QString &name)
{
    return stem + QStringLiteral(" - ") + name;
}

void KLSaisieMediaModel::remember(const KLMedia &media, const Fields &opening)
{
    m_opening = opening;
    m_chemin = media.originalFilePath();
}

bool KLSaisieMediaModel::changed(const KLMedia &media, const Fields &now) const
{
    return now.date != m_opening.date || !(now.note == m_opening.note) || now.prive != m_opening.prive
        || media.originalFilePath() != m_chemin || hasReplacement();
}

KLResult<void> KLSaisieMediaModel::save(KLMedia &media, const Fields &now, const QString &replacementPath)
{
    media.setPrive(now.prive);
    media.setDateGed(KLDate::dateTextGedcomFromSaisie(now.date));
    // A later failure does not take this save back: the steps already done stay done.
    if (KLResult<void> saved = media.saveMediaWithUndo(); !saved)
        return saved;
    KLNote &note = media.note();
    if (KLResult<void> saved = note.setBindAtStrNoteSave(now.note); !saved)
        return saved;
    if (KLResult<void> saved = note.saveNote(); !saved)
        return saved;
    // The file comes last, so it is replaced only once the fields and the note are saved.
    if (!replacementPath.isEmpty() && !KLMedia::replaceMedia(media, replacementPath)) {
        KLError error;
        error.code = KLErrorCode::RecordWriteFailed;
        error.detail = QStringLiteral("the media's file could not be replaced by ") + replacementPath;
        return error;
    }
    return {};
}
