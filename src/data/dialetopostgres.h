/*
 * Declares the PostgreSQL dialect, which overrides Dialeto's hooks with PostgreSQL's SQL forms,
 * driver name and error states; the short fragments are defined inline here.
 */
#pragma once

#include "data/dialeto.h"

// PostgreSQL: the multi-workstation server. Unquoted names fold to lower case, so the
// row sets look columns up without regard to case.
class DialetoPostgres : public Dialeto
{
public:
    QString Nome() const override { return QStringLiteral("PostgreSQL"); }
    QString PastaScripts() const override { return QStringLiteral("postgresql"); }
    QString DriverQt() const override { return QStringLiteral("QPSQL"); }
    void Configurar(QSqlDatabase &db, const ParametrosConexao &p, int segundosConexao) const override;
    QStringList ComandosAoConectar() const override;
    // LOCALTIMESTAMP is the session's local time without a zone, so it follows the SET TIME ZONE
    // sent on connect.
    QString Agora() const override { return QStringLiteral("LOCALTIMESTAMP"); }
    QString DataComoTexto(const QString &expressao) const override;
    QString TruncarAoMinuto(const QString &expressao) const override
    {
        // date_trunc zeroes the seconds and their fraction, so 10:42:37.5 becomes 10:42:00.
        return QStringLiteral("date_trunc('minute', %1)").arg(expressao);
    }
    QString InteiroComoTexto(const QString &expressao) const override;
    QString Arredondar(const QString &expressao, int casas) const override
    {
        // PostgreSQL's two-argument ROUND takes only numeric, so the value is cast to NUMERIC and
        // back; x with casas 2 gives CAST(ROUND(CAST(x AS NUMERIC), 2) AS DOUBLE PRECISION).
        return QStringLiteral("CAST(ROUND(CAST(%1 AS NUMERIC), %2) AS DOUBLE PRECISION)").arg(expressao).arg(casas);
    }
    QString LikeSemCaixa() const override { return QStringLiteral("ILIKE"); }
    // When appended to a SELECT, this locks the rows read until the transaction ends; the leading
    // space lets it follow the query text directly.
    QString TravaLinhas() const override { return QStringLiteral(" FOR UPDATE"); }
    bool EhConflito(const QSqlError &erro) const override;
    bool EhConexaoPerdida(const QSqlError &erro) const override;
    QString CausaDaFalha(const QSqlError &erro) const override;
    QString ConsultaVersaoServidor() const override;
    bool EhViolacaoDeReferencia(const QSqlError &erro) const override
    {
        return erro.nativeErrorCode() == QLatin1String("23503"); // foreign_key_violation
    }
    bool EhChaveDuplicada(const QSqlError &erro) const override
    {
        return erro.nativeErrorCode() == QLatin1String("23505"); // unique_violation
    }
    // PostgreSQL text values cannot hold a NUL character.
    bool TextoAceitaNul() const override { return false; }
    // Integration runs as a function call inside a SELECT, with :pCdSaida bound like any named
    // parameter.
    QString ChamadaIntegracaoERP() const override { return QStringLiteral("SELECT spIntegrarSaidaComERP(:pCdSaida)"); }
    QString TipoColuna(TipoLogico tipo) const override;
};
