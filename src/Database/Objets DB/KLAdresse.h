#pragma once

#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLRecord.h"

#include <QString>

#include <array>

class MyDocument;

// One entry of the address book of a family file, one row of "Adresses": the
// names of the persons who live there, up to two postal addresses, phone
// numbers, two e-mail addresses, a web page and a private flag. Individuals
// are linked to addresses by KLLienAdresse; research tasks by
// KLLienTacheAdresse.
class KLAdresse : public KLRecord
{
public:
    // The text fields stored in a column of the same name, in the order of
    // the table.
    enum Texte {
        NomsIndividus,
        Adresse1,
        Adresse2,
        CodePostal,
        Ville,
        Departement,
        Pays,
        Adresse1bis,
        Adresse2bis,
        CodePostalbis,
        Villebis,
        Departementbis,
        Paysbis,
        Tel,
        TelPro,
        TelPortable,
        Fax,
        Email,
        Email2,
        PageWeb,
        NombreTextes,
    };
    // The column of a text field.
    static QString column(Texte texte);

    KLAdresse();
    explicit KLAdresse(MyDocument *document);
    // The address of the identifier, loaded when the identifier is not 0.
    KLAdresse(qint64 codeID, MyDocument *document);

    // Identifier 0, every text empty, both flags off; the note and the
    // document stay.
    void reset();
    void loadAdresse(qint64 codeID);
    // Writes the row (an address of identifier 0 gets one; another
    // identifier is kept, so that an export may copy an address under its
    // own). With undo, the reverting action is registered once written.
    KLResult<void> saveAdresse();
    KLResult<void> saveAdresseWithUndo();
    // The save of an undo: puts the row back even when it was deleted.
    KLResult<void> restoreAdresseWithUndo();
    // Every missing text becomes the empty text; a text, even of blanks,
    // is kept. The flags and the note are left alone.
    void verifVarAdresse();
    QString description() const;

    // A missing text (null) is left out of a save: an insert gives the
    // column its default, an update keeps the stored value.
    const QString &texte(Texte texte) const { return m_textes[texte]; }
    void setTexte(Texte texte, const QString &value) { m_textes[texte] = value; }

    const QString &nomsIndividus() const { return m_textes[NomsIndividus]; }
    void setNomsIndividus(const QString &v) { m_textes[NomsIndividus] = v; }
    const QString &adresse1() const { return m_textes[Adresse1]; }
    void setAdresse1(const QString &v) { m_textes[Adresse1] = v; }
    const QString &adresse2() const { return m_textes[Adresse2]; }
    void setAdresse2(const QString &v) { m_textes[Adresse2] = v; }
    const QString &codePostal() const { return m_textes[CodePostal]; }
    void setCodePostal(const QString &v) { m_textes[CodePostal] = v; }
    const QString &ville() const { return m_textes[Ville]; }
    void setVille(const QString &v) { m_textes[Ville] = v; }
    const QString &departement() const { return m_textes[Departement]; }
    void setDepartement(const QString &v) { m_textes[Departement] = v; }
    const QString &pays() const { return m_textes[Pays]; }
    void setPays(const QString &v) { m_textes[Pays] = v; }
    const QString &adresse1bis() const { return m_textes[Adresse1bis]; }
    void setAdresse1bis(const QString &v) { m_textes[Adresse1bis] = v; }
    const QString &adresse2bis() const { return m_textes[Adresse2bis]; }
    void setAdresse2bis(const QString &v) { m_textes[Adresse2bis] = v; }
    const QString &codePostalbis() const { return m_textes[CodePostalbis]; }
    void setCodePostalbis(const QString &v) { m_textes[CodePostalbis] = v; }
    const QString &villebis() const { return m_textes[Villebis]; }
    void setVillebis(const QString &v) { m_textes[Villebis] = v; }
    const QString &departementbis() const { return m_textes[Departementbis]; }
    void setDepartementbis(const QString &v) { m_textes[Departementbis] = v; }
    const QString &paysbis() const { return m_textes[Paysbis]; }
    void setPaysbis(const QString &v) { m_textes[Paysbis] = v; }
    const QString &tel() const { return m_textes[Tel]; }
    void setTel(const QString &v) { m_textes[Tel] = v; }
    const QString &telPro() const { return m_textes[TelPro]; }
    void setTelPro(const QString &v) { m_textes[TelPro] = v; }
    const QString &telPortable() const { return m_textes[TelPortable]; }
    void setTelPortable(const QString &v) { m_textes[TelPortable] = v; }
    const QString &fax() const { return m_textes[Fax]; }
    void setFax(const QString &v) { m_textes[Fax] = v; }
    const QString &email() const { return m_textes[Email]; }
    void setEmail(const QString &v) { m_textes[Email] = v; }
    const QString &email2() const { return m_textes[Email2]; }
    void setEmail2(const QString &v) { m_textes[Email2] = v; }
    const QString &pageWeb() const { return m_textes[PageWeb]; }
    void setPageWeb(const QString &v) { m_textes[PageWeb] = v; }
    bool adresse2Activee() const { return m_adresse2Activee; }
    void setAdresse2Activee(bool v) { m_adresse2Activee = v; }
    bool prive() const { return m_prive; }
    void setPrive(bool v) { m_prive = v; }
    // A note kept for the address's editors; neither loaded nor saved here.
    KLNote &note() { return m_note; }
    const KLNote &note() const { return m_note; }
    void setNote(const KLNote &note) { m_note = note; }

protected:
    LoadTest loadTest() const override { return LoadTest::NonZero; }
    void loadRecord(qint64 codeID) override { loadAdresse(codeID); }
    KLResult<void> saveRecord(bool withUndo) override { return save(withUndo, SaveMode::Normal); }

private:
    KLResult<void> save(bool withUndo, SaveMode mode);

    std::array<QString, NombreTextes> m_textes;
    bool m_adresse2Activee = false;
    bool m_prive = false;
    KLNote m_note;
};
