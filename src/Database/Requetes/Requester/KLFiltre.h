#pragma once

#include <QVariant>
#include <QVariantMap>

// One filter of a search: its type (which the requester gives a meaning),
// its comparison code (0 greater or on or after, 1 less or on or before, 2
// equal, 4 begins with, 5 contains, 6 empty for the value true and filled
// for false, 7 and 8 on or after and on or before a day), its value (a
// number, a text, a KLDate or a list) and its options. Immutable apart from
// the processed mark that a search sets while it builds its views.
class KLFiltre
{
public:
    KLFiltre() = default;
    KLFiltre(int typeFiltre, int typeComparaison, QVariant valeur, QVariantMap option = {})
        : m_typeFiltre(typeFiltre)
        , m_typeComparaison(typeComparaison)
        , m_valeur(std::move(valeur))
        , m_option(std::move(option))
    {
    }

    int getTypeFiltre() const { return m_typeFiltre; }
    int getTypeComparaison() const { return m_typeComparaison; }
    const QVariant &getValeurFiltre() const { return m_valeur; }
    const QVariantMap &getOption() const { return m_option; }
    bool isTraite() const { return m_isTraite; }
    void setIsTraite(bool traite) { m_isTraite = traite; }

private:
    int m_typeFiltre = 0;
    int m_typeComparaison = 0;
    QVariant m_valeur;
    QVariantMap m_option;
    bool m_isTraite = false;
};
