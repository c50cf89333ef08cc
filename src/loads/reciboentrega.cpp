/*
 * Parses a delivery receipt code into a customer code and a moment. It trims the code and accepts
 * digits only, then reads the customer code from the middle. The date and time come from fixed
 * two-digit fields, and every failure gives no receipt.
 */
#include "loads/reciboentrega.h"

#include "log/errovexo.h"
#include "util/datas.h"

std::optional<TReciboEntrega> TReciboEntrega::Ler(const QString &codigo)
{
    const QString texto = codigo.trimmed();
    if (texto.size() < TamanhoMinimo)
        return std::nullopt;
    for (const QChar c : texto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    // Positions as printed on the receipt, counted from 1.
    auto parte = [&texto](int posicao, int tamanho) { return texto.mid(posicao - 1, tamanho); };

    TReciboEntrega recibo;
    bool numero = false;
    // The customer code starts at index 10 (position 11) and stops two characters before the end,
    // so a 13-digit code holds a one-digit customer. Overflow also clears the flag.
    recibo.CodigoCliente = texto.mid(10, texto.size() - 12).toLongLong(&numero);
    if (!numero)
        return std::nullopt;
    try {
        // Example: for "3108244512" + "7" + "00" the date text is "31/12/24", the time "08:45" and
        // the customer 7. An impossible date or time reaches the catch below as ErroVexo.
        const QDate data = ConverterData(parte(1, 2) + QLatin1Char('/') + parte(9, 2) + QLatin1Char('/') + parte(5, 2),
                                         QStringLiteral("Data"));
        const QTime hora = ConverterHora(parte(3, 2) + QLatin1Char(':') + parte(7, 2), QStringLiteral("Hora"));
        recibo.Momento = QDateTime(data, hora);
    } catch (const ErroVexo &) {
        return std::nullopt;
    }
    return recibo;
}
