// The `path` element: its path data, and the transform texts.
#include "Outils/Commun/Dessin/Vectoriel/KLSVGtoBezierPathParser.h"

#include "Outils/Commun/Dessin/Vectoriel/KLSVGtoBezierPathParserNumbers.h"

using KLSVGtoBezierPathParserNumbers::leadingFloat;

namespace
{

const QLatin1String commandLetters("MmZzLlHhVvCcSsQqTtAa");

bool isCommand(const QString &token)
{
    return token.size() == 1 && commandLetters.contains(token.at(0));
}

// The tokens of path data: command letters and number texts. Blanks and
// commas separate them, a command letter stands alone, a minus sign always
// starts a number; the data always ends with Z.
QStringList pathDataTokens(const QString &data)
{
    QString spaced;
    spaced.reserve(data.size() * 2);
    for (const QChar c : data) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\f') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r') || c == QLatin1Char('\t')) {
            spaced += QLatin1Char(',');
        } else if (commandLetters.contains(c)) {
            spaced += QLatin1Char(',');
            spaced += c;
            spaced += QLatin1Char(',');
        } else if (c == QLatin1Char('-')) {
            spaced += QLatin1String(",-");
        } else {
            spaced += c;
        }
    }
    QStringList tokens = spaced.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (tokens.isEmpty() || tokens.constLast().toUpper() != QLatin1String("Z"))
        tokens.append(QStringLiteral("Z"));
    return tokens;
}

// Runs the commands of the tokens onto the outline. The current point starts
// at (0, 0), also for data that does not begin with a move; numbers wanted
// past the last token read 0. Quadratic curves and arcs draw nothing.
class PathDataInterpreter
{
public:
    PathDataInterpreter(const QStringList &tokens, QPainterPath &outline, qint64 maxElements)
        : m_tokens(tokens)
        , m_outline(outline)
        , m_maxElements(maxElements)
    {
    }

    // Stops once the outline holds more than its bound of elements.
    void run()
    {
        while (m_index < m_tokens.size() && !isFull()) {
            const QString &token = m_tokens.at(m_index++);
            if (isCommand(token))
                command(token);
            m_previous = token;
        }
    }

private:
    double numberAt(qsizetype index) const
    {
        return index < m_tokens.size() ? leadingFloat(m_tokens.at(index)) : 0;
    }
    QPointF pointAt(qsizetype index, bool relative, const QPointF &origin) const
    {
        const QPointF point(numberAt(index), numberAt(index + 1));
        return relative ? origin + point : point;
    }
    bool isFull() const { return m_outline.elementCount() > m_maxElements; }
    bool atCommandOrEnd() const
    {
        return m_index >= m_tokens.size() || isCommand(m_tokens.at(m_index)) || isFull();
    }
    void startIfNeeded()
    {
        if (m_outline.elementCount() == 0)
            m_outline.moveTo(m_current);
    }

    void command(const QString &token)
    {
        const QChar letter = token.at(0).toUpper();
        const bool relative = token.at(0).isLower();
        switch (letter.toLatin1()) {
        case 'M':
            m_current = pointAt(m_index, relative, m_current);
            m_outline.moveTo(m_current);
            m_index += 2;
            break;
        case 'L':
            startIfNeeded();
            while (!atCommandOrEnd()) {
                m_current = pointAt(m_index, relative, m_current);
                m_outline.lineTo(m_current);
                m_index += 2;
            }
            break;
        case 'H':
        case 'V':
            startIfNeeded();
            do {
                const double value = numberAt(m_index++);
                if (letter == QLatin1Char('H'))
                    m_current.setX(relative ? m_current.x() + value : value);
                else
                    m_current.setY(relative ? m_current.y() + value : value);
            } while (!atCommandOrEnd());
            m_outline.lineTo(m_current);
            break;
        case 'C':
            startIfNeeded();
            do {
                const QPointF start = m_current;
                const QPointF first = pointAt(m_index, relative, start);
                m_lastControl = pointAt(m_index + 2, relative, start);
                m_current = pointAt(m_index + 4, relative, start);
                m_outline.cubicTo(first, m_lastControl, m_current);
                m_index += 6;
            } while (!atCommandOrEnd());
            break;
        case 'S':
            startIfNeeded();
            do {
                const QPointF start = m_current;
                const QString previous = m_previous.toUpper();
                const QPointF first = previous == QLatin1String("C") || previous == QLatin1String("S")
                    ? 2 * start - m_lastControl
                    : start;
                m_lastControl = pointAt(m_index, relative, start);
                m_current = pointAt(m_index + 2, relative, start);
                m_outline.cubicTo(first, m_lastControl, m_current);
                m_index += 4;
                m_previous = token;
            } while (!atCommandOrEnd());
            break;
        default:
            // Z adds no closing segment; Q, T and A are read as nothing.
            break;
        }
    }

    const QStringList &m_tokens;
    QPainterPath &m_outline;
    qint64 m_maxElements;
    qsizetype m_index = 0;
    QPointF m_current;
    QPointF m_lastControl;
    QString m_previous;
};

} // namespace

void KLSVGtoBezierPathParser::addPath(const Attributes &attributes)
{
    auto path = std::make_shared<KLBezierPath>();
    const QString id = attributes.value(QStringLiteral("id"));
    changeMode(*path, attributes);
    if (attributes.contains(QStringLiteral("clip-path"))) {
        const Definition clip = identifierWithString(attributes.value(QStringLiteral("clip-path")));
        if (const auto *clipPath = std::get_if<std::shared_ptr<KLBezierPath>>(&clip))
            path->setClipPath((*clipPath)->path());
        else
            path->setClipPath(std::nullopt);
    }
    // Without path data there is no path.
    if (!attributes.contains(QStringLiteral("d")))
        return;
    const QStringList tokens = pathDataTokens(attributes.value(QStringLiteral("d")));
    PathDataInterpreter(tokens, path->path(), maximumDrawnPointCount).run();
    // One outline beyond the bound refuses the file before it is drawn.
    if (path->path().elementCount() > maximumDrawnPointCount) {
        m_drawnPointCount = maximumDrawnPointCount + 1;
        return;
    }
    if (tokens.size() < 3)
        return;
    // Paths with an id are definitions, drawn only through a `use`.
    if (!id.isEmpty())
        m_definitions.insert(id, path);
    else
        appendToDrawing(path);
    addGradientValues(*path, attributes);
}

QTransform KLSVGtoBezierPathParser::transformWithSVGString(const QString &text)
{
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (open < 0 || QStringView(text).left(open) != QLatin1String("matrix"))
        return QTransform();
    QList<float> numbers = KLSVGtoBezierPathParserNumbers::scannedFloats(QStringView(text).mid(open + 1), 6);
    numbers.resize(6, 0.0f);
    return QTransform(
        numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3), numbers.at(4), numbers.at(5));
}

QPointF KLSVGtoBezierPathParser::transformPoint(const QPointF &point, const QTransform &matrix)
{
    return matrix.map(point);
}
