/*
 * Formats codes through edit masks. FormatarMascaraEdicao lays a value's characters over a mask's
 * position characters and literals. FormatarCodigoMascara first turns each letter position's two
 * digits into a letter and then applies the same mask. CodigoParaNumero turns a code's leading
 * letter back into two digits.
 */
#include "util/codigoendereco.h"

#include "util/textos.h"

namespace {

bool ehPosicaoDaMascara(QChar c)
{
    switch (c.unicode()) {
    case 'L': case 'l': case 'A': case 'a': case 'C': case 'c': case '0': case '9': case '#':
        return true;
    default:
        return false;
    }
}

} // namespace

QString FormatarMascaraEdicao(const QString &mascara, const QString &valor, QChar branco)
{
    const QString corpo = mascara.section(QLatin1Char(';'), 0, 0);
    const QString campoLiterais = mascara.section(QLatin1Char(';'), 1, 1);
    // The value is taken to carry the literals unless the mask's second field is "0"; a mask
    // without ";" always keeps them.
    const bool salvaLiterais = mascara.count(QLatin1Char(';')) < 1 || campoLiterais.trimmed() != QLatin1String("0");

    QString saida;
    qsizetype p = 0;
    enum { SemCaixa, Maiusculas, Minusculas } caixa = SemCaixa;
    for (qsizetype i = 0; i < corpo.size(); ++i) {
        const QChar m = corpo.at(i);
        if (m == QLatin1Char('!'))
            continue;
        // "<>" turns case conversion off, ">" turns on upper case and "<" lower case, while "!" is
        // skipped.
        if (m == QLatin1Char('<') && i + 1 < corpo.size() && corpo.at(i + 1) == QLatin1Char('>')) {
            caixa = SemCaixa;
            ++i;
            continue;
        }
        if (m == QLatin1Char('>')) {
            caixa = Maiusculas;
            continue;
        }
        if (m == QLatin1Char('<')) {
            caixa = Minusculas;
            continue;
        }
        if (ehPosicaoDaMascara(m)) {
            QChar c = p < valor.size() ? valor.at(p) : branco;
            ++p;
            if (caixa == Maiusculas)
                c = c.toUpper();
            else if (caixa == Minusculas)
                c = c.toLower();
            saida += c;
            continue;
        }
        // A literal: escaped with "\", "_" for a blank, or any other character.
        QChar literal = m == QLatin1Char('_') ? QLatin1Char(' ') : m;
        // A trailing "\" with nothing after it is written as itself.
        if (m == QLatin1Char('\\') && i + 1 < corpo.size())
            literal = corpo.at(++i);
        saida += literal;
        // With mask "00-00" and value "12-34", p steps past the "-" and the result is "12-34".
        // With "00-00;0", the value "1234" also gives "12-34".
        if (salvaLiterais)
            ++p; // the text carries the literal at its place
    }
    return saida;
}

QString FormatarCodigoMascara(const QString &valor, const QString &mascara)
{
    if (valor.trimmed().isEmpty() || mascara.trimmed().isEmpty())
        return valor;
    QString corpo = mascara.contains(QLatin1Char(';')) ? mascara.section(QLatin1Char(';'), 0, 0) : QString();
    corpo.remove(QLatin1Char('.'));

    QString saida;
    qsizetype p = 0;
    for (const QChar m : corpo) {
        if (m >= QLatin1Char('A') && m <= QLatin1Char('Z')) {
            // Each upper-case position reads two characters through ConverterInteiro as n: n 3
            // gives "C" (3+64), and n 99 stays "99".
            const int n = ConverterInteiro(valor.mid(p, 2));
            saida += n == 99 ? QStringLiteral("99") : QString(QChar(n + 64));
            p += 2;
        } else {
            if (p < valor.size())
                saida += valor.at(p);
            ++p;
        }
    }
    return FormatarMascaraEdicao(mascara, saida, QLatin1Char(' '));
}

QString CodigoParaNumero(const QString &texto)
{
    QString t = texto.toUpper().trimmed();
    if (t.isEmpty())
        return t;
    t.remove(QLatin1Char('.'));
    // The leading letter becomes its two-digit alphabet position wherever it occurs: "A.12" loses
    // its dot and becomes "0112".
    if (!t.isEmpty() && t.at(0) >= QLatin1Char('A') && t.at(0) <= QLatin1Char('Z')) {
        const QChar letra = t.at(0);
        t.replace(letra, QStringLiteral("%1").arg(letra.unicode() - 64, 2, 10, QLatin1Char('0')));
    }
    return t;
}
