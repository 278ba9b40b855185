#pragma once

#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNom.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

// Properties elements that a document repeats in a few kinds (a run's, a
// cell's) keep the values their children are made from; each kind's markup
// is made once for all the elements of a thread's documents that share it.
// A kind is a struct with the members "values" (comparable, with
// appendTo(KLDocXmlElement &)) and "markup".

// The children of a properties element as the values they are made from,
// written from the markup of their kind.
template <class Genre> class KLDocDocxContenuGenre final : public KLDocXmlContenuDiffere
{
public:
    explicit KLDocDocxContenuGenre(std::shared_ptr<const Genre> genre)
        : m_genre(std::move(genre))
    {
    }

    void appendTo(KLDocXmlElement &element) const override { m_genre->values.appendTo(element); }
    QByteArrayView markup() const override { return m_genre->markup; }

private:
    std::shared_ptr<const Genre> m_genre;
};

// The kind of these values among the kinds used last on this thread, made
// with the markup of an element of that name when it is not one of them.
template <class Genre, class Values>
std::shared_ptr<const Genre> klDocDocxGenrePartage(Values &&values, const KLDocXmlNom &nom)
{
    constexpr std::size_t kGenres = 16;
    thread_local std::array<std::shared_ptr<const Genre>, kGenres> genres;
    thread_local std::size_t suivant = 0;
    for (const std::shared_ptr<const Genre> &genre : genres) {
        if (genre && genre->values == values)
            return genre;
    }
    auto fait = std::make_shared<Genre>();
    fait->values = std::forward<Values>(values);
    KLDocXmlElement element(nom);
    fait->values.appendTo(element);
    fait->markup = KLDocXml::serializedChildren(element);
    genres[suivant] = fait;
    suivant = (suivant + 1) % kGenres;
    return fait;
}
