/*
 * Turns one person of the tree into the texts and photo of a box frame. An archive carries just
 * the person's id; initialLoading finds the person again in the tree, derives the hide flags from
 * the confidentiality and spouse options, then fills the content's fields and photo. Texts go
 * through one path: a field's type code selects a builder, the builder reads the person, the box
 * content's formats and the hide flags, and the dash mask is laid over the result. The loading
 * methods and invalidate also advance the shared measure revision, before any early return.
 */
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuPhoto.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLUnion.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLStringCat.h"

#include <QImage>
#include <QTextCharFormat>

const QString KLArbreFrameIndividu::kClassName = QStringLiteral("KLArbreFrameIndividu");

namespace
{

// Archives are read back by this exact string: with another key, the id of an existing archive
// would decode as 0 and the person would not be found by it.
const QString kKeyIndiId = QStringLiteral("KLArchiver_Arbre_FrameIndiIndi");

// The numbering preferences of a tree.
constexpr int kNumerotationSosa = 1;
// Any numbering preference other than these two shows both numbers, see _textNumero.
constexpr int kNumerotationUtilisateur = 4;

// The confidential treatment that masks every text with dashes.
constexpr int kTraitementMasque = 3;

// "a - b" when both are present, else the one present.
QString joinTiret(const QString &premier, const QString &second)
{
    // The two-argument arg replaces both markers in one pass, so a "%2" inside the first text
    // stays as it is; chained calls would substitute into it.
    if (!premier.isEmpty() && !second.isEmpty())
        return QStringLiteral("%1 - %2").arg(premier, second);
    return premier.isEmpty() ? second : premier;
}

// The characters of a field text without their formatting, for the places where only content or
// length counts.
QString texteString(const KLArbreFrameContenuChamp::Texte &texte)
{
    if (const auto *plain = std::get_if<QString>(&texte))
        return *plain;
    return std::get<KLAttributedString>(texte).string();
}

} // namespace

KLArbreFrameIndividu::KLArbreFrameIndividu(
    const QRectF &frame, const std::shared_ptr<KLIndividuArbre> &individu)
    : KLArbreFrameView(frame)
    , m_individu(individu)
{
}

KLArbreFrameIndividu::~KLArbreFrameIndividu() = default;

// The copy shares the same person object rather than cloning it. The archived id goes along so
// that a copy taken before initialLoading can still find its person.
void KLArbreFrameIndividu::copyIndividuTo(KLArbreFrameIndividu &copy) const
{
    copyBaseTo(copy);
    copy.m_individu = m_individu;
    copy.m_archivedIndiId = m_archivedIndiId;
}

std::shared_ptr<KLArbreFrameView> KLArbreFrameIndividu::copy() const
{
    auto made = std::make_shared<KLArbreFrameIndividu>();
    copyIndividuTo(*made);
    return made;
}

// Gives up this frame's share of the person; the object lives on while others hold it.
void KLArbreFrameIndividu::invalidate()
{
    KLArbreRevisionMesures::avance();
    KLArbreFrameView::invalidate();
    m_individu.reset();
}

// --- Archive -------------------------------------------------------------------------------

void KLArbreFrameIndividu::encodeWithCoder(KLKeyedArchive &archive) const
{
    KLArbreFrameView::encodeWithCoder(archive);
    // A frame that was decoded but not yet loaded has no person, so it writes back the id it was
    // read with; otherwise saving it at that stage would lose the link.
    archive.encodeInt64(kKeyIndiId, m_individu ? m_individu->codeID() : m_archivedIndiId);
}

// Only the id is read here, since the tree may not be reachable during decoding; the person is
// looked up in initialLoading.
void KLArbreFrameIndividu::initWithCoder(const KLKeyedArchive &archive)
{
    KLArbreFrameView::initWithCoder(archive);
    m_archivedIndiId = archive.decodeInteger(kKeyIndiId).value_or(0);
    // initialLoading searches the tree only when no person is set, so an earlier person must go or
    // the decoded id would be ignored.
    m_individu.reset();
    // 0 stands for no factor chosen: the fan frame's layout then takes the box content's.
    m_facteurInterligne = 0;
}

// --- Loading -------------------------------------------------------------------------------

const KLArbreInfo *KLArbreFrameIndividu::infos() const
{
    // Points into the tree's own options, so it must not be kept beyond the tree. It is null
    // without a tree, and callers test for that.
    return arbre() ? &arbre()->infos() : nullptr;
}

bool KLArbreFrameIndividu::isMasqueConfidentiel() const
{
    const KLArbreInfo *options = infos();
    return m_individu && m_individu->confidentiel() && options
        && options->traitementConfidentiel() == kTraitementMasque;
}

// Order matters here: the person first, then the hide flags and the clearing of the image, and
// last the texts and the photo, which read all of these. Without a person it stops before touching
// flags or texts.
void KLArbreFrameIndividu::initialLoading()
{
    KLArbreRevisionMesures::avance();
    if (!m_individu && arbre())
        m_individu = arbre()->dicIndividus().value(m_archivedIndiId);
    if (!m_individu)
        return;

    // The flags start from scratch on each load, because the code below only ever sets them: a
    // person who is no longer confidential would otherwise stay hidden.
    m_hideConjoint = false;
    m_hidePrenoms = false;
    m_hideChamp = false;
    const KLArbreInfo *options = infos();
    if (options && m_individu->confidentiel()) {
        // Treatment 1 hides the detail fields and the first names, 2 the detail fields only.
        // Treatment 3 sets no flag: the builders produce the real texts and _textForField replaces
        // them with dashes of the same length.
        switch (options->traitementConfidentiel()) {
        case 0:
            break;
        case 1:
            m_hideChamp = true;
            m_hidePrenoms = true;
            break;
        case 2:
            m_hideChamp = true;
            break;
        default:
            break;
        }
        // Every treatment except 0 drops the picture, including the dash mask. The image is
        // cleared on the shared person object, so other holders of that person see it gone too.
        if (options->traitementConfidentiel() != 0)
            m_individu->setImagePrincipale(QImage());
    }
    if (options && isFrameConjoint()) {
        const KLIndividuArbre &conjoint = *m_individu;
        // One reason is enough to hide a spouse: being secondary, marked or confidential while the
        // matching option is off.
        m_hideConjoint = (conjoint.secondaire() && !options->showSecondaire())
            || (conjoint.marque() && !options->showMarque())
            || (conjoint.confidentiel() && !options->showConfidentiel());
        // A hidden spouse implies both other flags, whatever the treatment chosen above.
        if (m_hideConjoint) {
            m_hideChamp = true;
            m_hidePrenoms = true;
            m_individu->setImagePrincipale(QImage());
        }
    }
    // The image has to be cleared before this point, as _loadPhoto hands the person's current
    // image to the content.
    loadTextes();
    _loadPhoto();
}

void KLArbreFrameIndividu::_loadPhoto()
{
    KLArbreRevisionMesures::avance();
    if (!contenu() || !contenu()->contenuPhoto() || !m_individu)
        return;
    const auto &photo = contenu()->contenuPhoto();
    photo->setPhoto(m_individu->imagePrincipale());
    photo->setSexe(m_individu->sexe());
}

void KLArbreFrameIndividu::loadTextes()
{
    KLArbreRevisionMesures::avance();
    if (!contenu())
        return;
    // The original text follows the person's data for every field, but a field the user modified
    // keeps its displayed text. The generated text thus stays available next to the edited one.
    for (const auto &champ : contenu()->dicChamps()) {
        if (!champ)
            continue;
        const KLArbreFrameContenuChamp::Texte texte = _textForField(*champ);
        champ->setOriginalText(texteString(texte));
        if (!champ->modified())
            champ->setTexte(texte);
    }
}

void KLArbreFrameIndividu::loadTextesUnion()
{
    KLArbreRevisionMesures::avance();
    if (!contenu())
        return;
    // Both bounds of the code range are included; fields outside it keep their texts.
    for (const auto &champ : contenu()->dicChamps())
        if (champ && champ->typeChamp() >= 50 && champ->typeChamp() <= 56)
            champ->setTexte(_textForField(*champ));
}

void KLArbreFrameIndividu::loadTexteForField(int typeChamp)
{
    KLArbreRevisionMesures::avance();
    if (!contenu())
        return;
    if (const auto champ = contenu()->champWithType(typeChamp))
        champ->setTexte(_textForField(*champ));
}

void KLArbreFrameIndividu::reloadAttributedStrings()
{
    KLArbreRevisionMesures::avance();
    if (!contenu())
        return;
    // Limited to the codes in the visible list, so that hidden fields cost no rebuild.
    for (const int code : { KLArbreFrameContenuChamp::eFieldPrenoms,
             KLArbreFrameContenuChamp::eFieldNomPrenoms, KLArbreFrameContenuChamp::eFieldNumeroNomPrenoms })
        if (contenu()->arrChampsVisibles().contains(code))
            loadTexteForField(code);
}

// --- Texts of the fields ----------------------------------------------------------------------

KLArbreFrameContenuChamp::Texte KLArbreFrameIndividu::_textForField(
    const KLArbreFrameContenuChamp &champ) const
{
    // The mask works on the finished text, so separators count as well: "12 - Jean" has 9
    // characters and becomes 9 dashes. The length is in UTF-16 units, so a character outside the
    // basic plane gives two dashes.
    KLArbreFrameContenuChamp::Texte texte = _textBrutForField(champ);
    if (isMasqueConfidentiel()) {
        const qsizetype longueur = texteString(texte).size();
        const QString tirets(longueur, QLatin1Char('-'));
        // The masked text keeps the kind of the original, plain or attributed, so the field
        // receives the same type as without the mask.
        if (std::holds_alternative<KLAttributedString>(texte))
            texte = KLAttributedString(tirets);
        else
            texte = tirets;
    }
    // An attributed text takes its paragraph alignment from the field's
    // attributes when it is drawn; they follow the box content's alignment.
    return texte;
}

KLArbreFrameContenuChamp::Texte KLArbreFrameIndividu::_textBrutForField(
    const KLArbreFrameContenuChamp &champ) const
{
    // The builders below use the person and the box content without testing them; this is the
    // check they rely on. They should be reached through here or after the same test.
    if (!m_individu || !caseContenu())
        return QString();
    // The field's own character format is applied to attributed texts; a field without attributes
    // uses an empty format.
    const QTextCharFormat attributs
        = champ.attributsChamp() ? champ.attributsChamp()->format() : QTextCharFormat();
    switch (champ.typeChamp()) {
    case KLArbreFrameContenuChamp::eFieldNumero:
        return _textNumero();
    case KLArbreFrameContenuChamp::eFieldNumeroNom: {
        const QString numero = _textNumero();
        // The separator belongs to the number: with number "12" and name "Martin" the text is "12
        // - Martin", without a number just "Martin".
        return (numero.isEmpty() ? QString() : QStringLiteral("%1 - ").arg(numero)) + _textNom();
    }
    case KLArbreFrameContenuChamp::eFieldNumeroNomPrenoms:
        return _textNumeroNomPrenoms(attributs);
    case KLArbreFrameContenuChamp::eFieldNom:
        return _textNomFormat();
    case KLArbreFrameContenuChamp::eFieldPrenoms:
        return _textPrenoms(attributs);
    case KLArbreFrameContenuChamp::eFieldNomPrenoms:
        return _textNomPrenoms(attributs);
    case KLArbreFrameContenuChamp::eFieldProfession:
        return m_hideChamp ? QString() : m_individu->profession();
    case KLArbreFrameContenuChamp::eFieldTitre:
        return m_hideChamp ? QString() : m_individu->titre();
    case KLArbreFrameContenuChamp::eFieldProfessionTitre:
        return m_hideChamp ? QString() : m_individu->strProfessionTitre();
    case KLArbreFrameContenuChamp::eFieldNaisLieu:
        return _textLieuNaissance();
    case KLArbreFrameContenuChamp::eFieldNaisDate:
        return _textDateNaissance();
    case KLArbreFrameContenuChamp::eFieldNaisDateLieu:
        return _textDateLieuNaissance();
    case KLArbreFrameContenuChamp::eFieldDecesLieu:
        return _textLieuDeces();
    case KLArbreFrameContenuChamp::eFieldDecesDate:
        return _textDateDeces();
    case KLArbreFrameContenuChamp::eFieldDecesDateLieu:
        return _textDateLieuDeces();
    case KLArbreFrameContenuChamp::eFieldDateNaisDateDeces:
        return m_hideChamp ? QString() : _textDatesNaissanceDeces();
    case KLArbreFrameContenuChamp::eFieldNumeroNomPrenomsDatesND: {
        KLAttributedString texte = _textNumeroNomPrenoms(attributs);
        const QString dates = _textDatesNaissanceDeces();
        if (!dates.isEmpty())
            texte.append(QStringLiteral(" ") + dates, attributs);
        return texte;
    }
    case KLArbreFrameContenuChamp::eFieldUnionDate:
        return _textDateUnion();
    case KLArbreFrameContenuChamp::eFieldUnionLieu:
        return _textLieuUnion();
    case KLArbreFrameContenuChamp::eFieldUnionDateLieu:
        return _textDateLieuUnionWithType(false);
    case KLArbreFrameContenuChamp::eFieldUnionDatesBMS:
        return _textDateBMS();
    case KLArbreFrameContenuChamp::eFieldUnionDateParentheseNomPrenoms:
        if (m_hideChamp)
            return KLAttributedString();
        return _textDateParentheseNomPrenomsWithDatesNaisDeces(false, attributs);
    case KLArbreFrameContenuChamp::eFieldUnionDateLieuType:
        return _textDateLieuUnionWithType(true);
    case KLArbreFrameContenuChamp::eFieldUnionDateParentheseNomPrenomsDatesND:
        return _textDateParentheseNomPrenomsWithDatesNaisDeces(true, attributs);
    case KLArbreFrameContenuChamp::eFieldNumeroPrenoms: {
        KLAttributedString texte;
        const QString numero = _textNumero();
        // An empty number adds nothing, so the text never starts with a lone " - ".
        if (!numero.isEmpty())
            texte.append(QStringLiteral("%1 - ").arg(numero), attributs);
        texte.append(_textPrenoms(attributs));
        return texte;
    }
    default:
        // Separators, notes, the photo and codes without a rule have no text.
        return QString();
    }
}

// --- Builders --------------------------------------------------------------------------------

QString KLArbreFrameIndividu::_textNumero() const
{
    if (m_hideChamp || !caseContenu()->showNumero())
        return QString();
    const int numerotation = arbre() ? arbre()->preferencesNumerotation() : 0;
    const QString &numero = m_individu->numero();
    const QString sosa = m_individu->strSosaArbre();
    // With sosa "12" and user number "A7", preference 4 gives "A7", preference 1 gives "12" and
    // any other gives "12 - A7". Without a tree the preference counts as 0, hence both.
    if (numerotation == kNumerotationUtilisateur)
        return numero;
    if (numerotation == kNumerotationSosa)
        return sosa;
    return joinTiret(sosa, numero);
}

QString KLArbreFrameIndividu::_textNomFormat() const
{
    const KLArbreCaseContenu &contenuCase = *caseContenu();
    return m_individu->strNomWithFormat(
        contenuCase.formatNom(), contenuCase.showPrefixe(), contenuCase.showSuffixe());
}

QString KLArbreFrameIndividu::_textNom() const
{
    if (m_hideConjoint)
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LISTES_DIVERS_INDIVIDU_MASQUE"));
    return _textNomFormat();
}

KLAttributedString KLArbreFrameIndividu::_textPrenoms(const QTextCharFormat &attributs) const
{
    if (m_hidePrenoms)
        return KLAttributedString(
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_INDIVIDUS_CONFIDENTIEL")), attributs);
    return m_individu->attStrPrenomsArbre(
        caseContenu()->formatPrenom(), caseContenu()->showSurnom(), attributs);
}

KLAttributedString KLArbreFrameIndividu::_textNomPrenoms(const QTextCharFormat &attributs) const
{
    const KLAttributedString nom(_textNom(), attributs);
    const KLAttributedString prenoms = _textPrenoms(attributs);
    // Returning early avoids a trailing space after the name.
    if (prenoms.isEmpty())
        return nom;
    // Order 0 puts the name first: "Martin Jean"; any other value gives "Jean Martin". The joining
    // space carries the field's format too, so its width matches the text around it.
    const bool prenomsDabord = caseContenu()->ordreNomPrenoms() != 0;
    KLAttributedString texte = prenomsDabord ? prenoms : nom;
    texte.append(QStringLiteral(" "), attributs);
    texte.append(prenomsDabord ? nom : prenoms);
    return texte;
}

KLAttributedString KLArbreFrameIndividu::_textNumeroNomPrenoms(const QTextCharFormat &attributs) const
{
    KLAttributedString texte;
    const QString numero = _textNumero();
    if (!numero.isEmpty())
        texte.append(QStringLiteral("%1 - ").arg(numero), attributs);
    texte.append(_textNomPrenoms(attributs));
    return texte;
}

QString KLArbreFrameIndividu::_textDate(const QString &date, const QString &lieu)
{
    return joinTiret(date, lieu);
}

// The arguments come place first, but the text starts with the subdivision: place "Lyon" and
// subdivision "Bellecour" give "Bellecour - Lyon". If one is empty, the other stands alone without
// a dash.
QString KLArbreFrameIndividu::_textLieu(const QString &lieu, const QString &subdivision)
{
    return joinTiret(subdivision, lieu);
}

QString KLArbreFrameIndividu::_textDatesNaissanceDeces() const
{
    const KLArbreCaseContenu &contenuCase = *caseContenu();
    return m_individu->strDatesNaissanceDeces(
        contenuCase.formatDate(), contenuCase.datesEnGregorien(), contenuCase.formatIntitule());
}

// The date of the main birth or death event, whatever the hide flags. The
// tree person keeps its main events itself, so they are read there.
QString KLArbreFrameIndividu::_textDateEvent(bool deces) const
{
    const auto &event = deces ? m_individu->decesEvent() : m_individu->naissanceEvent();
    if (!event)
        return QString();
    const KLArbreCaseContenu &contenuCase = *caseContenu();
    return event->strDateWithFormat(
        contenuCase.formatDate(), true, contenuCase.datesEnGregorien(), contenuCase.formatIntitule(), false);
}

QString KLArbreFrameIndividu::_textDateNaissance() const
{
    return m_hideChamp ? QString() : _textDateEvent(false);
}

QString KLArbreFrameIndividu::_textDateDeces() const
{
    return m_hideChamp ? QString() : _textDateEvent(true);
}

QString KLArbreFrameIndividu::_textDateUnion() const
{
    const auto &event = m_individu->unionEvent();
    if (m_hideChamp || !event)
        return QString();
    const KLArbreCaseContenu &contenuCase = *caseContenu();
    return event->strDateWithFormat(
        contenuCase.formatDate(), true, contenuCase.datesEnGregorien(), contenuCase.formatIntitule(), false);
}

// The place of the birth (0), death (1) or union (2), with the event's
// subdivision when the content shows subdivisions.
QString KLArbreFrameIndividu::_textLieuEvent(int quel) const
{
    const auto &lieu = quel == 0 ? m_individu->naissanceLieu()
        : quel == 1              ? m_individu->decesLieu()
                                 : m_individu->unionLieu();
    const auto &event = quel == 0 ? m_individu->naissanceEvent()
        : quel == 1               ? m_individu->decesEvent()
                                  : m_individu->unionEvent();
    // The place decides: without one the result is empty, even if the event has a subdivision.
    if (m_hideChamp || !lieu)
        return QString();
    const KLArbreCaseContenu &contenuCase = *caseContenu();
    // The condition groups as (showSubdivision and event), so the event is only read when it
    // exists.
    const QString subdivision = contenuCase.showSubdivision() && event ? event->subdivision() : QString();
    return _textLieu(lieu->strLieuWithFormat(contenuCase.formatLieu(), 0), subdivision);
}

QString KLArbreFrameIndividu::_textLieuNaissance() const
{
    return _textLieuEvent(0);
}

QString KLArbreFrameIndividu::_textLieuDeces() const
{
    return _textLieuEvent(1);
}

QString KLArbreFrameIndividu::_textLieuUnion() const
{
    return _textLieuEvent(2);
}

QString KLArbreFrameIndividu::_textDateLieuNaissance() const
{
    // Date and place are joined by the same rule as place and subdivision, so a full text reads
    // "1850 - Bellecour - Lyon", and a missing part takes its dash with it.
    return m_hideChamp ? QString() : _textDate(_textDateNaissance(), _textLieuNaissance());
}

QString KLArbreFrameIndividu::_textDateLieuDeces() const
{
    return m_hideChamp ? QString() : _textDate(_textDateDeces(), _textLieuDeces());
}

QString KLArbreFrameIndividu::_textDateLieuUnionWithType(bool withType) const
{
    if (m_hideChamp)
        return QString();
    QString texte = _textDate(_textDateUnion(), _textLieuUnion());
    // The type is only added to an existing text: a union with neither date nor place stays empty
    // instead of showing a lone parenthesis.
    if (withType && !texte.isEmpty())
        texte += QStringLiteral(" (%1)").arg(KLUnion::strAdjForTypeUnion(m_individu->typeUnion()));
    return texte;
}

QString KLArbreFrameIndividu::_textDateBMS() const
{
    const QString dateUnion = _textDateUnion();
    // The parentheses and both dashes are fixed, so each date keeps its position. Birth 1850 and
    // death 1910 without a union date give "(1850- -1910)": the space keeps the two dashes apart.
    return QStringLiteral("(%1-%2-%3)")
        .arg(_textDateEvent(false), dateUnion.isEmpty() ? QStringLiteral(" ") : dateUnion,
            _textDateEvent(true));
}

KLAttributedString KLArbreFrameIndividu::_textDateParentheseNomPrenomsWithDatesNaisDeces(
    bool withDates, const QTextCharFormat &attributs) const
{
    KLAttributedString texte;
    const QString dateUnion = _textDateUnion();
    // The space after the parenthesis is part of this piece, so without a union date the text
    // starts directly with the name.
    if (!dateUnion.isEmpty())
        texte.append(QStringLiteral("(%1) ").arg(dateUnion), attributs);
    texte.append(_textNomPrenoms(attributs));
    if (withDates) {
        const QString dates = _textDatesNaissanceDeces();
        if (!dates.isEmpty())
            texte.append(QStringLiteral(" %1").arg(dates), attributs);
    }
    return texte;
}
