/*
 * Text filters and checks built on plain loops over QChar. ConverterInteiro raises ErroVexo, and
 * ValidarCPF relies on it to convert each of the first nine digits.
 */
#include "util/textos.h"

#include "log/errovexo.h"

QString SomenteNumeros(const QString &texto)
{
    QString saida;
    for (const QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            saida += c;
    }
    return saida;
}

QString SomenteAlfanumericos(const QString &texto)
{
    QString saida;
    for (const QChar c : texto) {
        // Only the ASCII ranges pass, so accented letters are dropped: "Ação1" gives "Aao1".
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
            saida += c;
    }
    return saida;
}

QString RemoverEspacos(const QString &texto)
{
    QString saida = texto;
    // Removes only the space character; tabs and newlines are trimmed only at the ends, so "\t1
    // 2\n" gives "12".
    saida.remove(QLatin1Char(' '));
    return saida.trimmed();
}

void CuringaSeVazio(QString &texto)
{
    // The text is trimmed in place even when it is not blank.
    texto = texto.trimmed();
    if (texto.isEmpty())
        texto = QStringLiteral("%");
}

bool ValidarTeclaNumerica(QChar tecla)
{
    // 8 is the character code of backspace.
    return (tecla >= QLatin1Char('0') && tecla <= QLatin1Char('9')) || tecla.unicode() == 8;
}

int ConverterInteiro(const QString &texto)
{
    bool ok = false;
    // Blanks around the number are accepted: " 42 " gives 42, while "4.2" or "" raise; the message
    // shows the text as it was given, untrimmed.
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ErroVexo(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return valor;
}

bool ValidarCPF(const QString &texto)
{
    if (texto.size() != 11)
        return false;
    int d[9];
    for (int i = 0; i < 9; ++i)
        d[i] = ConverterInteiro(texto.at(i));

    auto digito = [](int soma) {
        const int c = 11 - soma % 11;
        return c >= 10 ? 0 : c;
    };
    int soma = 0;
    for (int i = 0; i < 9; ++i)
        soma += (10 - i) * d[i];
    const int c1 = digito(soma);
    soma = 0;
    for (int i = 0; i < 9; ++i)
        soma += (11 - i) * d[i];
    soma += 2 * c1;
    const int c2 = digito(soma);
    // Worked example with "123456789": the first sum is 210, 210 % 11 = 1, and 11 - 1 = 10 gives
    // 0. The second sum is 255 + 2*0 = 255, 255 % 11 = 2, giving 9, so "12345678909" passes. The
    // last two characters are compared as text, so a non-digit there returns false without
    // raising.
    return texto.mid(9, 2) == QString::number(c1) + QString::number(c2);
}
