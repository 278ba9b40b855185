#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QColor>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

class KLKeyedArchive;

// One entry of a model's block list: the block code ("individu", "chrono",
// "couverture" …), whether the block is written, and the "LocalizableDocs"
// key under which the option dialogs show it.
struct KLModeleFicheBloc {
    QString code;
    bool actif = false;
    QString cleLibelle;

    friend bool operator==(const KLModeleFicheBloc &, const KLModeleFicheBloc &) = default;
};

// The saved choices with which a printed card is written: its kind, its
// blocks in print order, the page, the font and colours, the header and
// footer switches, the name, date and place formats and the content
// switches.
//
// A model is one file "<name>.plist" (a keyed archive in XML form) in the
// user's model folder of its kind. The program ships its own models among
// its resources; the first use of a model copies the shipped one into the
// user's folder, and a user's copy that is missing, unreadable, of an older
// version or without "bordureComplete" is replaced by the shipped one again.
// Model files are untrusted: only bounded regular files are read, a block
// list must hold entries of [text, flag, text], and values outside what the
// writers accept are brought back into range.
//
// Lengths: the paper size is in points (portrait form), the margins in the
// user's unit (centimetres or inches, uniteLocaleEstCentimetre); each
// length is stored in both units.
class KLModeleFiche
{
public:
    // The version written into every model file; a user's copy of a lower
    // version is replaced by the shipped model.
    static constexpr qint64 kVersionModele = 126;
    // Bounds of what a model file may hold.
    static constexpr qint64 kFontSizeMin = 6;
    static constexpr qint64 kFontSizeMax = 72;
    static constexpr double kPapierCoteMin = 72.0;
    static constexpr double kPapierCoteMax = 14400.0;
    // The room a page keeps for its text across and down, in points,
    // whatever its margins.
    static constexpr double kTexteCoteMin = 72.0;
    // The highest item index of the date, first-name, name-order and
    // place pop-ups.
    static constexpr qint64 kFormatDatesMax = 8;
    static constexpr qint64 kFormatPrenomsMax = 3;
    static constexpr qint64 kFormatNomPrenomMax = 3;
    static constexpr qint64 kFormatLieuxMax = 10;
    static constexpr int kMaxBlocs = 64;
    static constexpr int kMaxTexteBloc = 256;
    // The border thicknesses the card dialog offers.
    static const QList<qint64> &epaisseursOffertes();

    KLModeleFiche() = default;
    virtual ~KLModeleFiche() = default;
    KLModeleFiche(const KLModeleFiche &) = default;
    KLModeleFiche &operator=(const KLModeleFiche &) = default;

    // Empties the block list, then loads the model of that name and kind
    // (loadModele). The dialogs start with the empty name and the kind -1,
    // which reads nothing.
    void InitModele(const QString &nom, qint32 type);
    // Loads the model of that name and kind into this object. The category
    // follows from the kind: 2 for kind 10, 0 for a kind below 6 (taken
    // unsigned), 1 otherwise. An empty name, or one that is not a plain file
    // name, reads nothing. isModeleOriginal, when given, is set to true when
    // the user's copy was (re)made from the shipped model, and left as it is
    // otherwise. Always true.
    bool loadModele(const QString &nom, qint32 type, bool *isModeleOriginal = nullptr);
    // Writes the model, atomically, into the user's folder of its kind.
    KLResult<void> saveModele() const;
    // Removes the user's copy; nothing happens when there is none.
    void resetModele() const;
    // Writes the model's archive to that path, atomically.
    KLResult<void> ecrireModele(const QString &path) const;

    // The fields, in the order of the stored form.
    virtual void archive(KLKeyedArchive &archive) const;
    // Reads every field from the archive (the kind and the name stay),
    // then brings the values into range (borneValeurs).
    virtual void unarchive(const KLKeyedArchive &archive);
    // Brings what a file may hold back into what the writers accept: a
    // finite paper of sides between kPapierCoteMin and kPapierCoteMax
    // points, finite margins of at least 0 that leave the text
    // kTexteCoteMin points across and down (two opposite margins too wide
    // are narrowed in proportion), the font size, the border thickness and
    // format codes the dialogs offer (an unknown one becomes the first).
    virtual void borneValeurs();

    // True when margins (top, right, bottom, left and the binding margin,
    // in points) leave the text kTexteCoteMin points across and down on a
    // paper (points, portrait form) in that orientation.
    static bool margesLaissentLeTexte(
        const QSizeF &papier, qint32 orientation, double top, double right, double bottom, double left,
        double reliure = 0);

    // The user's copy and the shipped model of a name and kind; empty when
    // the kind has no folder or the name is not a plain file name.
    static QString pathModeleUtilisateur(const QString &nom, qint32 type);
    static QString pathModeleIntegre(const QString &nom, qint32 type);
    // A model name is a plain file name: not empty, no separator, no leading dot.
    static bool isNomModeleValide(const QString &nom);

    qint32 catFiche() const { return m_catFiche; }
    void setCatFiche(qint32 v) { m_catFiche = v; }
    qint32 typeFiche() const { return m_typeFiche; }
    void setTypeFiche(qint32 v) { m_typeFiche = v; }
    const QString &nomModele() const { return m_nomModele; }
    void setNomModele(const QString &v) { m_nomModele = v; }
    const QList<KLModeleFicheBloc> &arrayListeBlocs() const { return m_arrayListeBlocs; }
    // The dialogs change the entries in place.
    QList<KLModeleFicheBloc> &arrayListeBlocs() { return m_arrayListeBlocs; }
    void setArrayListeBlocs(const QList<KLModeleFicheBloc> &v) { m_arrayListeBlocs = v; }
    QSizeF taillePapier() const { return m_taillePapier; }
    void setTaillePapier(const QSizeF &v) { m_taillePapier = v; }
    qint32 orientationPapier() const { return m_orientationPapier; }
    void setOrientationPapier(qint32 v) { m_orientationPapier = v; }
    double margeTop() const { return m_margeTop; }
    void setMargeTop(double v) { m_margeTop = v; }
    double margeBottom() const { return m_margeBottom; }
    void setMargeBottom(double v) { m_margeBottom = v; }
    double margeLeft() const { return m_margeLeft; }
    void setMargeLeft(double v) { m_margeLeft = v; }
    double margeRight() const { return m_margeRight; }
    void setMargeRight(double v) { m_margeRight = v; }
    const QString &fontName() const { return m_fontName; }
    void setFontName(const QString &v) { m_fontName = v; }
    qint64 fontSize() const { return m_fontSize; }
    void setFontSize(qint64 v) { m_fontSize = v; }
    // An invalid colour stands for an absent one.
    QColor clrText() const { return m_clrText; }
    void setClrText(const QColor &v) { m_clrText = v; }
    bool afficheTitre() const { return m_afficheTitre; }
    void setAfficheTitre(bool v) { m_afficheTitre = v; }
    const QString &titre() const { return m_titre; }
    void setTitre(const QString &v) { m_titre = v; }
    bool afficheDate() const { return m_afficheDate; }
    void setAfficheDate(bool v) { m_afficheDate = v; }
    bool afficheNumPage() const { return m_afficheNumPage; }
    void setAfficheNumPage(bool v) { m_afficheNumPage = v; }
    bool afficheAuteur() const { return m_afficheAuteur; }
    void setAfficheAuteur(bool v) { m_afficheAuteur = v; }
    const QString &auteur() const { return m_auteur; }
    void setAuteur(const QString &v) { m_auteur = v; }
    QColor clrHomme() const { return m_clrHomme; }
    void setClrHomme(const QColor &v) { m_clrHomme = v; }
    QColor clrFemme() const { return m_clrFemme; }
    void setClrFemme(const QColor &v) { m_clrFemme = v; }
    QColor clrImplexe() const { return m_clrImplexe; }
    void setClrImplexe(const QColor &v) { m_clrImplexe = v; }
    QColor clrSosa() const { return m_clrSosa; }
    void setClrSosa(const QColor &v) { m_clrSosa = v; }
    QColor clrTitres() const { return m_clrTitres; }
    void setClrTitres(const QColor &v) { m_clrTitres = v; }
    QColor clrBandeaux() const { return m_clrBandeaux; }
    void setClrBandeaux(const QColor &v) { m_clrBandeaux = v; }
    QColor clrCases() const { return m_clrCases; }
    void setClrCases(const QColor &v) { m_clrCases = v; }
    QColor clrBordures() const { return m_clrBordures; }
    void setClrBordures(const QColor &v) { m_clrBordures = v; }
    qint64 epaisseurBordures() const { return m_epaisseurBordures; }
    void setEpaisseurBordures(qint64 v) { m_epaisseurBordures = v; }
    bool bordureComplete() const { return m_bordureComplete; }
    void setBordureComplete(bool v) { m_bordureComplete = v; }
    qint64 formatPrenoms() const { return m_formatPrenoms; }
    void setFormatPrenoms(qint64 v) { m_formatPrenoms = v; }
    bool withSurnom() const { return m_withSurnom; }
    void setWithSurnom(bool v) { m_withSurnom = v; }
    qint64 formatNomPrenom() const { return m_formatNomPrenom; }
    void setFormatNomPrenom(qint64 v) { m_formatNomPrenom = v; }
    bool withQualite() const { return m_withQualite; }
    void setWithQualite(bool v) { m_withQualite = v; }
    bool withSuffixe() const { return m_withSuffixe; }
    void setWithSuffixe(bool v) { m_withSuffixe = v; }
    qint64 formatDates() const { return m_formatDates; }
    void setFormatDates(qint64 v) { m_formatDates = v; }
    bool datesGregorien() const { return m_datesGregorien; }
    void setDatesGregorien(bool v) { m_datesGregorien = v; }
    bool withSymboles() const { return m_withSymboles; }
    void setWithSymboles(bool v) { m_withSymboles = v; }
    qint64 formatLieux() const { return m_formatLieux; }
    void setFormatLieux(qint64 v) { m_formatLieux = v; }
    bool withSubdivision() const { return m_withSubdivision; }
    void setWithSubdivision(bool v) { m_withSubdivision = v; }
    bool withImages() const { return m_withImages; }
    void setWithImages(bool v) { m_withImages = v; }
    bool withFiliation() const { return m_withFiliation; }
    void setWithFiliation(bool v) { m_withFiliation = v; }
    bool withSignature() const { return m_withSignature; }
    void setWithSignature(bool v) { m_withSignature = v; }
    bool withEtiquettes() const { return m_withEtiquettes; }
    void setWithEtiquettes(bool v) { m_withEtiquettes = v; }
    bool withRubriquesPerso() const { return m_withRubriquesPerso; }
    void setWithRubriquesPerso(bool v) { m_withRubriquesPerso = v; }
    bool withNumeros() const { return m_withNumeros; }
    void setWithNumeros(bool v) { m_withNumeros = v; }
    bool withTemoins() const { return m_withTemoins; }
    void setWithTemoins(bool v) { m_withTemoins = v; }
    bool withSources() const { return m_withSources; }
    void setWithSources(bool v) { m_withSources = v; }
    bool withNotesEvents() const { return m_withNotesEvents; }
    void setWithNotesEvents(bool v) { m_withNotesEvents = v; }
    bool eventsCroises() const { return m_eventsCroises; }
    void setEventsCroises(bool v) { m_eventsCroises = v; }
    bool eventsMineurs() const { return m_eventsMineurs; }
    void setEventsMineurs(bool v) { m_eventsMineurs = v; }
    bool conjointsEnfants() const { return m_conjointsEnfants; }
    void setConjointsEnfants(bool v) { m_conjointsEnfants = v; }
    bool descendanceEnfants() const { return m_descendanceEnfants; }
    void setDescendanceEnfants(bool v) { m_descendanceEnfants = v; }
    bool donneesPrivees() const { return m_donneesPrivees; }
    void setDonneesPrivees(bool v) { m_donneesPrivees = v; }
    bool withEvtsVides() const { return m_withEvtsVides; }
    void setWithEvtsVides(bool v) { m_withEvtsVides = v; }
    bool withRemariages() const { return m_withRemariages; }
    void setWithRemariages(bool v) { m_withRemariages = v; }
    bool withNotesIndis() const { return m_withNotesIndis; }
    void setWithNotesIndis(bool v) { m_withNotesIndis = v; }
    bool withTitre() const { return m_withTitre; }
    void setWithTitre(bool v) { m_withTitre = v; }
    bool withProfession() const { return m_withProfession; }
    void setWithProfession(bool v) { m_withProfession = v; }
    bool withStatutUnion() const { return m_withStatutUnion; }
    void setWithStatutUnion(bool v) { m_withStatutUnion = v; }
    // "foot" (footnotes) or "end" (endnotes).
    const QString &posNotes() const { return m_posNotes; }
    void setPosNotes(const QString &v) { m_posNotes = v; }

protected:
    // The widest text across the page, in the user's unit, that the
    // margins and a binding margin leave (borneValeurs has run).
    double largeurTexteUnite(double reliure) const;

private:
    qint32 m_catFiche = 0;
    qint32 m_typeFiche = 0;
    QString m_nomModele;
    QList<KLModeleFicheBloc> m_arrayListeBlocs;
    QSizeF m_taillePapier;
    qint32 m_orientationPapier = 0;
    double m_margeTop = 0;
    double m_margeBottom = 0;
    double m_margeLeft = 0;
    double m_margeRight = 0;
    QString m_fontName;
    qint64 m_fontSize = 0;
    QColor m_clrText;
    bool m_afficheTitre = false;
    QString m_titre;
    bool m_afficheDate = false;
    bool m_afficheNumPage = false;
    bool m_afficheAuteur = false;
    QString m_auteur;
    QColor m_clrHomme;
    QColor m_clrFemme;
    QColor m_clrImplexe;
    QColor m_clrSosa;
    QColor m_clrTitres;
    QColor m_clrBandeaux;
    QColor m_clrCases;
    QColor m_clrBordures;
    qint64 m_epaisseurBordures = 0;
    bool m_bordureComplete = false;
    qint64 m_formatPrenoms = 0;
    bool m_withSurnom = false;
    qint64 m_formatNomPrenom = 0;
    bool m_withQualite = false;
    bool m_withSuffixe = false;
    qint64 m_formatDates = 0;
    bool m_datesGregorien = false;
    bool m_withSymboles = false;
    qint64 m_formatLieux = 0;
    bool m_withSubdivision = false;
    bool m_withImages = false;
    bool m_withFiliation = false;
    bool m_withSignature = false;
    bool m_withEtiquettes = false;
    bool m_withRubriquesPerso = false;
    bool m_withNumeros = false;
    bool m_withTemoins = false;
    bool m_withSources = false;
    bool m_withNotesEvents = false;
    bool m_eventsCroises = false;
    bool m_eventsMineurs = false;
    bool m_conjointsEnfants = false;
    bool m_descendanceEnfants = false;
    bool m_donneesPrivees = false;
    bool m_withEvtsVides = false;
    bool m_withRemariages = false;
    bool m_withNotesIndis = false;
    bool m_withTitre = false;
    bool m_withProfession = false;
    bool m_withStatutUnion = false;
    QString m_posNotes;
};
