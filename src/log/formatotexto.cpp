/*
 * Formats a printf-style template against a list of QVariant arguments. Formatar scans the
 * template, parses each placeholder's flag, width and precision, and passes the type letter and
 * the next argument to converter. It then pads the result with justificar. Arguments are consumed
 * strictly in order. An unknown type letter, a placeholder cut off at the end or a missing
 * argument raises ErroVexo.
 */
#include "log/formatotexto.h"

#include "log/errovexo.h"

#include <QLocale>

namespace {

QString justificar(const QString &texto, int largura, bool aEsquerda)
{
    // Width only pads and never truncates: "abc" in width 2 stays "abc".
    if (largura <= texto.size())
        return texto;
    return aEsquerda ? texto.leftJustified(largura) : texto.rightJustified(largura);
}

QString converter(QChar tipo, const QVariant &valor, int precisao)
{
    // Type letters ignore case ("%D" acts as "%d"). A precision of -1 means none was given.
    switch (tipo.toLower().unicode()) {
    case 's': {
        const QString texto = valor.toString();
        return precisao >= 0 ? texto.left(precisao) : texto;
    }
    case 'd': {
        QString texto = QString::number(valor.toLongLong());
        // For integers the precision is a minimum digit count, with the sign kept outside the
        // zeros: -5 with ".3" gives "-005".
        if (precisao > 0) {
            const bool negativo = texto.startsWith(QLatin1Char('-'));
            if (negativo)
                texto.remove(0, 1);
            texto = texto.rightJustified(precisao, QLatin1Char('0'));
            if (negativo)
                texto.prepend(QLatin1Char('-'));
        }
        return texto;
    }
    case 'u':
        return QString::number(valor.toULongLong());
    case 'f':
        return QString::number(valor.toDouble(), 'f', precisao >= 0 ? precisao : 2);
    case 'n': {
        QLocale local;
        // The default QLocale chooses the separators, so the output follows whatever locale is in
        // force.
        return local.toString(valor.toDouble(), 'f', precisao >= 0 ? precisao : 2);
    }
    case 'g':
        return QString::number(valor.toDouble(), 'g', precisao >= 0 ? precisao : 15);
    case 'e':
        return QString::number(valor.toDouble(), 'e', precisao >= 0 ? precisao : 15).toUpper();
    case 'x':
        return QString::number(valor.toLongLong(), 16).toUpper();
    }
    throw ErroVexo(QStringLiteral("Formato inválido: %") + tipo);
}

} // namespace

QString Formatar(const QString &formato, const QVariantList &argumentos)
{
    QString saida;
    saida.reserve(formato.size() + 16 * argumentos.size());
    int proximo = 0;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QChar c = formato.at(i);
        // A lone "%" at the very end is copied as a literal.
        if (c != QLatin1Char('%') || i + 1 >= formato.size()) {
            saida += c;
            continue;
        }
        if (formato.at(i + 1) == QLatin1Char('%')) {
            saida += QLatin1Char('%');
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        // Example: "%-8.2f" with 3.14159 reads left-justify, width 8, precision 2 and type 'f',
        // giving "3.14    ".
        const bool aEsquerda = formato.at(j) == QLatin1Char('-');
        if (aEsquerda)
            ++j;
        int largura = 0;
        while (j < formato.size() && formato.at(j).isDigit())
            largura = largura * 10 + formato.at(j++).digitValue();
        int precisao = -1;
        // A bare "." sets precision 0, so "%.s" gives an empty text.
        if (j < formato.size() && formato.at(j) == QLatin1Char('.')) {
            precisao = 0;
            ++j;
            while (j < formato.size() && formato.at(j).isDigit())
                precisao = precisao * 10 + formato.at(j++).digitValue();
        }
        // A type letter must follow; a template ending in "%5" fails here.
        if (j >= formato.size())
            throw ErroVexo(QStringLiteral("Formato inválido: ") + formato);
        if (proximo >= argumentos.size())
            throw ErroVexo(QStringLiteral("Argumento ausente para o formato: ") + formato);
        saida += justificar(converter(formato.at(j), argumentos.at(proximo++), precisao), largura,
                            aEsquerda);
        // Resumes at the type letter; the loop's ++i then steps past it.
        i = j;
    }
    return saida;
}
