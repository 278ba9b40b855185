/*
 * Works out from the display options and the list counts which rows the panel shows, which fields
 * the Tab key visits and how much height is needed. rowsShown() is the base: tabulations() and
 * hauteurNecessaire() both walk its result, so a change there carries over to the tab order and
 * the height. No widget is touched; row heights come from a function the caller supplies.
 */
#include "Saisie/FlashIndi/KLFlashIndiLayout.h"

namespace KLFlashIndiLayout
{

namespace
{

bool isIdentityRow(Row row)
{
    // Relies on the declaration order of Row: an identity row declared outside these bounds would
    // have its height added to the events instead.
    return row >= Row::Identite && row <= Row::InfosIdentite;
}

bool isListRow(Row row)
{
    return row == Row::NaissanceTemoins || row == Row::NaissanceSource || row == Row::DecesTemoins
        || row == Row::DecesSource;
}

} // namespace

bool optionOn(const QVariantMap &options, int option)
{
    // Only the presence of the key counts; an option stored with the value false is still on.
    return options.contains(QString::number(option));
}

bool showsHeure(const QVariantMap &options)
{
    return optionOn(options, 20);
}

QList<Row> rowsShown(const Input &input)
{
    const QVariantMap &o = input.options;
    // The order of the appends is also the order of the tab chain.
    QList<Row> rows { Row::Identite, Row::Nom };
    const auto add = [&rows](bool on, Row row) {
        if (on)
            rows << row;
    };
    add(optionOn(o, 0), Row::Prefixe);
    add(optionOn(o, 1), Row::Suffixe);
    rows << Row::Prenoms;
    add(optionOn(o, 2), Row::Surnom);
    rows << Row::Sexe;
    add(optionOn(o, 3), Row::Profession);
    add(optionOn(o, 4), Row::Titre);
    add(optionOn(o, 5), Row::NumeroUtilisateur);
    add(optionOn(o, 6), Row::InfosIdentite);
    rows << Row::Naissance;
    add(optionOn(o, 22), Row::NaissanceSubdivision);
    add(optionOn(o, 23), Row::NaissanceInfos);
    // A list that has entries shows even with its option off: with option 24 off, one birth
    // witness and no death witness, only the birth list appears.
    add(optionOn(o, 24) || input.temoinsNaissance > 0, Row::NaissanceTemoins);
    add(optionOn(o, 25) || input.sourcesNaissance > 0, Row::NaissanceSource);
    rows << Row::Deces;
    add(optionOn(o, 22), Row::DecesSubdivision);
    add(optionOn(o, 23), Row::DecesInfos);
    add(optionOn(o, 26), Row::DecesCause);
    add(optionOn(o, 24) || input.temoinsDeces > 0, Row::DecesTemoins);
    add(optionOn(o, 25) || input.sourcesDeces > 0, Row::DecesSource);
    return rows;
}

DecesHeureAge decesHeureAge(const QVariantMap &options)
{
    const bool heure = optionOn(options, 20);
    const bool age = optionOn(options, 21);
    // The combined case has to come before the single ones, or age alone would win when both
    // options are on.
    if (heure && age)
        return DecesHeureAge::HeureEtAge;
    if (age)
        return DecesHeureAge::AgeSeul;
    if (heure)
        return DecesHeureAge::HeureSeule;
    return DecesHeureAge::Aucun;
}

QList<Field> tabulations(const Input &input)
{
    QList<Field> fields;
    for (Row row : rowsShown(input)) {
        switch (row) {
        case Row::Nom:
            fields << Field::Nom;
            break;
        case Row::Prefixe:
            fields << Field::Prefixe;
            break;
        case Row::Suffixe:
            fields << Field::Suffixe;
            break;
        case Row::Prenoms:
            fields << Field::Prenoms;
            break;
        case Row::Surnom:
            fields << Field::Surnom;
            break;
        case Row::Sexe:
            fields << Field::Sexe;
            break;
        case Row::Profession:
            fields << Field::Profession;
            break;
        case Row::Titre:
            fields << Field::Titre;
            break;
        case Row::NumeroUtilisateur:
            fields << Field::NumeroUtilisateur;
            break;
        case Row::Naissance:
            fields << Field::NaisDate;
            if (showsHeure(input.options))
                fields << Field::NaisHeure;
            fields << Field::NaisLieu;
            break;
        case Row::NaissanceSubdivision:
            fields << Field::NaisSubdivision;
            break;
        case Row::Deces: {
            fields << Field::DecesDate;
            // With option 21 on and 20 off, the death row gives date, age, then place.
            const DecesHeureAge placement = decesHeureAge(input.options);
            if (placement == DecesHeureAge::HeureEtAge || placement == DecesHeureAge::HeureSeule)
                fields << Field::DecesHeure;
            if (placement == DecesHeureAge::HeureEtAge || placement == DecesHeureAge::AgeSeul)
                fields << Field::DecesAge;
            fields << Field::DecesLieu;
            break;
        }
        case Row::DecesSubdivision:
            fields << Field::DecesSubdivision;
            break;
        case Row::DecesCause:
            fields << Field::DecesCause;
            break;
        // Rows without a case, such as the witness and citation lists, add nothing to the tab
        // order.
        default:
            break;
        }
    }
    return fields;
}

double hauteurNecessaire(const Input &input, const std::function<double(Row)> &hauteur)
{
    double identite = 0;
    double evenements = 0;
    for (Row row : rowsShown(input)) {
        if (isIdentityRow(row))
            identite += hauteur(row);
        else
            evenements += hauteur(row) + (isListRow(row) ? kEcartListe : 0);
    }
    // The media row is not in rowsShown(), so its height is asked for directly. The identity part
    // is at least as high as its heading plus the media: with identity rows totalling 200, a
    // heading of 20 and media of 220, it takes 240, and the events are added below.
    return std::max(identite, hauteur(Row::Identite) + hauteur(Row::Medias)) + evenements;
}

} // namespace KLFlashIndiLayout
