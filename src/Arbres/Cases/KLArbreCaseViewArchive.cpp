// The archived form of a box inside tree files and themes.
#include "Arbres/Cases/Frame/KLArbreFrameView.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseView.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <QRegularExpression>

#include <cmath>

namespace
{

// The view's own archive: its frame on the canvas.
const QString kKeyViewFrame = QStringLiteral("KLArchiver_Arbre_CaseViewFrame");
const QString kKeyArchivedFrame = QStringLiteral("KLArchiver_Arbre_CaseArchivedFrame");
const QString kKeyArchiveFrame = QStringLiteral("KLArchiver_Arbre_CaseArchiveFrame");
const QString kKeySelectable = QStringLiteral("KLArchiver_Arbre_CaseSelectable");
const QString kKeyDeplacementRelatif = QStringLiteral("KLArchiver_Arbre_CaseDeplacementRelatif");
const QString kKeyLargeurRelative = QStringLiteral("KLArchiver_Arbre_CaseLargeurRelative");
const QString kKeyApparence = QStringLiteral("KLArchiver_Arbre_CaseApparence");
const QString kKeyContenu = QStringLiteral("KLArchiver_Arbre_CaseContenu");
// The prefix of this key differs from that of its neighbours. The spelling is part of the stored
// form: with another one, the frames of archives already written would no longer be found.
const QString kKeyFrames = QStringLiteral("KLArchive_Arbre_CaseFrames");
const QString kKeyTrait = QStringLiteral("KLArchiver_Arbre_CaseTrait");

// The shortest digits that read back as the same double, so 0.1 is written 0.1 and nothing is lost
// over a save and a load. The decimal separator is a point whatever the user's locale, as kNumber
// expects.
QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A rectangle as "{{x, y}, {width, height}}" and a size as "{width, height}".
QString rectToText(const QRectF &rect)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(number(rect.x()), number(rect.y()), number(rect.width()), number(rect.height()));
}

QString sizeToText(const QSizeF &size)
{
    return QStringLiteral("{%1, %2}").arg(number(size.width()), number(size.height()));
}

// The numbers of a text of braces and commas, when it has the expected
// count and each is finite; none otherwise.
std::optional<QList<double>> numbersOfText(const QString &text, const QRegularExpression &form)
{
    // Four numbers of at most 24 characters plus the braces and commas make about 108 characters,
    // so no text written by rectToText reaches this limit.
    if (text.size() > 256)
        return std::nullopt;
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QList<double> numbers;
    // Group 0 is the whole match, so the numbers start at 1. A returned list has one number per
    // group of the form, which lets the callers index it without checking its length.
    for (int i = 1; i <= form.captureCount(); ++i) {
        bool ok = false;
        const double value = match.captured(i).toDouble(&ok);
        // The form accepts 1e999, which overflows a double; one such number rejects the whole
        // text.
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        numbers.append(value);
    }
    return numbers;
}

// Accepts 12, 12., .5 and -3e2. Only the outer parentheses capture: another capturing group here
// would shift the indices the rectangle and size readers use.
const QString kNumber = QStringLiteral(R"(\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*)");

std::optional<QRectF> rectFromText(const std::optional<QString> &text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*\{\s*\{%1,%1\}\s*,\s*\{%1,%1\}\s*\}\s*$)").arg(kNumber));
    const auto numbers = text ? numbersOfText(*text, form) : std::nullopt;
    // A negative width or height makes the whole rectangle unreadable: {{10, 20}, {-5, 30}}
    // matches the form but gives none.
    if (!numbers || (*numbers)[2] < 0 || (*numbers)[3] < 0)
        return std::nullopt;
    return QRectF((*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]);
}

// Negative values are kept here, unlike in a rectangle, because the size holds a displacement:
// {-12, 4} is a move to the left and down.
std::optional<QSizeF> sizeFromText(const std::optional<QString> &text)
{
    static const QRegularExpression form(QStringLiteral(R"(^\s*\{%1,%1\}\s*$)").arg(kNumber));
    const auto numbers = text ? numbersOfText(*text, form) : std::nullopt;
    if (!numbers)
        return std::nullopt;
    return QSizeF((*numbers)[0], (*numbers)[1]);
}

} // namespace

QStringList KLArbreCaseView::classesArchivees()
{
    QStringList classes { kClassName, KLArbreTraitView::kClassName, KLArbreCaseApparence::kClassName };
    classes += KLArbreCaseContenu::classesArchivees();
    classes.removeDuplicates();
    return classes;
}

// Goes with newFrameOfClass: a subclass overrides both for the same names, since initWithCoder
// asks for the classes listed here and then skips any object for which no frame is made.
QStringList KLArbreCaseView::archivedFrameClasses() const
{
    return {};
}

std::shared_ptr<KLArbreFrameView> KLArbreCaseView::newFrameOfClass(const QString &) const
{
    return nullptr;
}

void KLArbreCaseView::encodeWithCoder(KLKeyedArchive &archive) const
{
    if (m_shouldArchiveFrame) {
        // The view's own frame, then the template's stored frame.
        archive.encodeString(kKeyViewFrame, rectToText(m_frame));
        archive.encodeString(kKeyArchivedFrame, rectToText(m_archivedFrame));
        // The reader tests only whether this key is present, so it must stay absent for a box that
        // does not archive its frame.
        archive.encodeBool(kKeyArchiveFrame, true);
    }
    archive.encodeBool(kKeySelectable, m_selectable);
    archive.encodeString(kKeyDeplacementRelatif, sizeToText(m_deplacementRelatif));
    // A size beyond single precision would make the whole file unwritable.
    const float tailleRelative = float(m_tailleRelative);
    archive.encodeFloat(kKeyLargeurRelative, std::isfinite(tailleRelative) ? tailleRelative : 0.0F);
    if (m_apparence)
        archive.encodeObject(kKeyApparence, m_apparence->encodeWithCoder());
    if (m_contenu)
        archive.encodeObject(kKeyContenu, m_contenu->encodeWithCoder());
    QList<KLKeyedArchive> frames;
    // Going through arrayFrames() does any deferred measuring and placing first, so this const
    // method can still alter the frames before writing them.
    for (const auto &frame : arrayFrames()) {
        if (!frame)
            continue;
        KLKeyedArchive object;
        // The reader picks the frame class to create from this name.
        object.setClassName(frame->className());
        frame->encodeWithCoder(object);
        frames.append(object);
    }
    archive.encodeObjectArray(kKeyFrames, frames);
    if (m_caseTrait) {
        KLKeyedArchive object;
        object.setClassName(m_caseTrait->className());
        m_caseTrait->encodeWithCoder(object);
        archive.encodeObject(kKeyTrait, object);
    }
}

void KLArbreCaseView::initWithCoder(const KLKeyedArchive &archive)
{
    if (archive.contains(kKeyArchiveFrame)) {
        // A template box: its view frame, and the stored frame as its layout
        // frame (the view frame where the stored one does not read).
        m_frame = rectFromText(archive.decodeString(kKeyViewFrame)).value_or(QRectF());
        // Falls back in steps: the stored frame, else the view frame, else an empty rectangle.
        m_tempFrame = rectFromText(archive.decodeString(kKeyArchivedFrame)).value_or(m_frame);
        m_archivedFrame = m_tempFrame;
    }
    // Without this key the box comes back unselectable, whereas a box just made starts selectable.
    m_selectable = archive.decodeBool(kKeySelectable).value_or(false);
    m_deplacementRelatif = sizeFromText(archive.decodeString(kKeyDeplacementRelatif)).value_or(QSizeF(0, 0));
    m_tailleRelative = double(archive.decodeFloat(kKeyLargeurRelative).value_or(0));

    const auto apparence = archive.decodeObject(kKeyApparence, { KLArbreCaseApparence::kClassName });
    // The fields are assigned directly here, so the measure revision is advanced by hand, as
    // setContenu does before its own assignment.
    KLArbreRevisionMesures::avance();
    m_apparence = apparence
        ? std::make_shared<KLArbreCaseApparence>(KLArbreCaseApparence::initWithCoder(*apparence))
        : nullptr;

    // The former content is cut before it is replaced, since text frames may share it.
    if (m_contenu)
        m_contenu->invalidate();
    const auto contenu = archive.decodeObject(kKeyContenu, { KLArbreCaseContenu::kClassName });
    m_contenu = contenu ? KLArbreCaseContenu::initWithCoder(*contenu) : nullptr;

    KLArbreRevisionMesures::avance();
    m_arrayFrames.clear();
    // This call and newFrameOfClass are virtual, so reading must start on a fully built object;
    // from a base constructor the subclass's frames would be lost.
    const QStringList frameClasses = archivedFrameClasses();
    if (const auto frames = archive.decodeObjectArray(kKeyFrames, frameClasses)) {
        for (const KLKeyedArchive &object : *frames) {
            auto frame = newFrameOfClass(object.className());
            if (!frame)
                continue;
            frame->initWithCoder(object);
            m_arrayFrames.append(frame);
        }
    }
    // Only the first frame is given the box's content, after its own reading so that this content
    // is the one set last. The content must therefore be decoded before the frames.
    if (!m_arrayFrames.isEmpty())
        m_arrayFrames.first()->setCaseContenu(m_contenu);

    // Cleared first, so that an archive without a link leaves the box with none.
    m_caseTrait.reset();
    if (const auto trait = archive.decodeObject(kKeyTrait, { KLArbreTraitView::kClassName })) {
        auto link = std::make_shared<KLArbreTraitView>();
        link->initWithCoder(*trait);
        m_caseTrait = link;
    }
}
