#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <set>

// What the three theme designers decide without drawing: the generation
// fields, which side and which boxes an action changes, the zoom slider's
// values, the box size fields and the kinds of their pop-ups.
namespace KLArbreCreationThemesRules
{

// Sex codes of the boxes.
constexpr qint64 kSexeHomme = 'm';
constexpr qint64 kSexeFemme = 'f';
constexpr qint64 kSexeInconnu = '?';

// The classic designer's sample tree goes this far each way.
constexpr int kGenerationsClassiqueMax = 10;

// The text a generation field shows once the window has loaded: the
// default ("3" in the classic designer, "4" in the others) when the field's
// integer value is 0 (empty or not a number), else the field's own text.
QString champGeneration(const QString &texte, const QString &defaut);
// The integer value of a field's text (0 for text that is not a number).
int valeurEntiere(const QString &texte);
// The generation count a classic sample tree takes from its field.
int generationsClassique(const QString &texte);
// The generation count of a new template, within 1 and the field's
// stepper's maximum.
int generationsGabarit(int generations, int maximum);

// A number typed in a designer field (a comma taken as the decimal mark),
// brought within the range of the field's stepper; none when the text is
// not a finite number.
std::optional<double> nombreSaisi(const QString &texte, double minimum, double maximum);

// Which sides an action changes.
struct Cible {
    bool hommes = false;
    bool femmes = false;
    friend bool operator==(const Cible &, const Cible &) = default;
};
// Both sides when the joint check box is on; else the men's side when the
// control lies in the men's tab view and the women's side otherwise (also
// for a control in neither tab view, or no control).
Cible cibler(bool conjoint, bool dansOngletHommes);

// A person box as the targeting sees it.
struct CaseCible {
    qint64 generation = 0;
    qint64 sexe = kSexeHomme;
};

// The generations of the selected boxes that count for the sex code: every
// box for '?', the root generation (0 or less) for both sexes, otherwise
// the boxes of that sex.
std::set<qint64> generationsAvecSexe(const QList<CaseCible> &selection, qint64 sexe);
// The generations an action changes in a template designer: those of '?'
// for both sides, of 'm' for the men's only, of 'f' for the women's only.
std::set<qint64> generationsCiblees(const Cible &cible, const QList<CaseCible> &selection);
// The indexes, in order, of the boxes of the sample tree an action changes:
// those of the generations, all of them for both sides, else the men ('m')
// or the women ('f') only.
QList<qsizetype> casesCiblees(
    const Cible &cible, const std::set<qint64> &generations, const QList<CaseCible> &cases);

// The classic designer's two lists: the women ('f') and all the others.
struct CotesClassiques {
    QList<qsizetype> hommes;
    QList<qsizetype> femmes;
};
CotesClassiques repartirParSexe(const QList<qint64> &sexes);

// The zoom slider shows the zoom in percent.
double facteurZoom(double valeurCurseur);
double valeurCurseurZoom(double facteur);

// The box size fields of the illustrated designer: the frame less 28 points
// each way, in millimetres.
QSizeF tailleCaseEnMillimetres(const QSizeF &frame);

// The root box's sex from the sex matrix: column 0 a man, any other a woman.
qint64 sexeRacine(int colonne);
// The matrix column that shows a root box's sex.
int colonneSexeRacine(qint64 sexe);

// The tree kind of the illustrated designer's kind pop-up (working template
// first, illustrated template otherwise) and of the fan designer's (8, 12,
// 18 in that order).
int typeArbreGraphique(int index);
int typeArbreEventail(int index);

} // namespace KLArbreCreationThemesRules
