#pragma once

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "support/KLRecordingArbreHost.h"

#include <QHash>
#include <QRectF>

#include <memory>

// A person box of a fixed size: it needs exactly its size, keeps the frames
// it is given and has no text frames.
class KLFixedBox : public KLArbreCaseIndividuView
{
public:
    KLFixedBox(KLArbre *arbre, qint64 id, qint64 generation, QSizeF size)
        : KLArbreCaseIndividuView(QRectF(), arbre)
        , m_size(size)
    {
        setCaseID(id);
        setGeneration(generation);
        setTempFrame(QRectF(QPointF(), size));
    }
    QSizeF tailleNecessaire() const override { return m_size; }
    void autosize() override { setTempFrame(QRectF(tempFrame().topLeft(), m_size)); }
    void autosizeAvecImageFond() override { }
    void adjustTempFrameWithNewFrame(const QRectF &frame) override { setTempFrame(frame); }

private:
    QSizeF m_size;
};

// Builds the rows of a tree from boxes of fixed sizes: box(row, id, w, h)
// appends a box to its row (made on first use) and to the tree's boxes.
class KLLayoutTreeBuilder
{
public:
    explicit KLLayoutTreeBuilder(KLArbre &arbre)
        : m_arbre(arbre)
    {
    }
    KLFixedBox *box(qint64 row, qint64 id, double w = 100, double h = 50)
    {
        auto generation = m_rows.value(row);
        if (!generation) {
            generation = std::make_shared<KLArbreGeneration>();
            generation->setNumGeneration(row);
            m_rows.insert(row, generation);
            m_order.append(generation);
        }
        auto made = std::make_shared<KLFixedBox>(&m_arbre, id, row, QSizeF(w, h));
        generation->addCase(made);
        m_arbre.addCaseIndi(made);
        return made.get();
    }
    // Hands the rows to the tree in the order they were first used, and the
    // boxes to the canvas.
    void finish(KLRecordingArbreHost &host)
    {
        m_arbre.setArrayGenerations(m_order);
        host.cases.clear();
        for (const auto &b : m_arbre.arrCasesIndi())
            host.cases << b.get();
    }

private:
    KLArbre &m_arbre;
    QHash<qint64, std::shared_ptr<KLArbreGeneration>> m_rows;
    QList<std::shared_ptr<KLArbreGeneration>> m_order;
};
