#pragma once

#include "data/dialeto.h"

// The suite's SQL Server database, reached through ODBC (FreeTDS unless the connection file
// names another driver) or through an ODBC data source name.
class DialetoSqlServer : public Dialeto
{
public:
    QString Nome() const override { return QStringLiteral("SQL Server"); }
    QString PastaScripts() const override { return QStringLiteral("sqlserver"); }
    QString DriverQt() const override { return QStringLiteral("QODBC"); }
    void Configurar(QSqlDatabase &db, const ParametrosConexao &p, int segundosConexao) const override;
    QString Agora() const override { return QStringLiteral("GETDATE()"); }
    QString DataComoTexto(const QString &expressao) const override;
    QString TruncarAoMinuto(const QString &expressao) const override
    {
        return QStringLiteral("DATEADD(minute, DATEDIFF(minute, 0, %1), 0)").arg(expressao);
    }
    QString InteiroComoTexto(const QString &expressao) const override;
    QString SemZerosAEsquerda(const QString &expressao) const override
    {
        return QStringLiteral("SUBSTRING(%1, PATINDEX('%[^0]%', %1 + '.'), LEN(%1))").arg(expressao);
    }
    QString TravaTabela() const override { return QStringLiteral(" WITH (UPDLOCK, ROWLOCK)"); }
    QStringList ComandosAoConectar() const override;
    QString CausaDaFalha(const QSqlError &erro) const override;
    bool EhConflito(const QSqlError &erro) const override;
    QString ConsultaVersaoServidor() const override;
    QString InserirSeAusente(const QString &tabela, const QString &colunas, const QString &valores,
                             const QString &condicao) const override;
    bool EhViolacaoDeReferencia(const QSqlError &erro) const override;
    bool EhChaveDuplicada(const QSqlError &erro) const override;
    QString ChamadaIntegracaoERP() const override { return QStringLiteral("exec spIntegrarSaidaComERP :pCdSaida"); }

    // Tables in dbo, created when OBJECT_ID finds none; nullability written out, so that it does
    // not depend on the session's ANSI_NULL_DFLT settings; batches end with GO, as sqlcmd reads them.
    QString TipoColuna(TipoLogico tipo) const override;
    QString NomeObjeto(const QString &nome) const override { return QStringLiteral("dbo.") + nome; }
    QString ColunaAnulavel() const override { return QStringLiteral("NULL"); }
    QString CriarTabela(const QString &nome, const QString &colunas) const override;
    QString CriarIndice(const QString &nome, bool unico, const QString &tabela, const QString &colunas,
                        const QString &filtro) const override;
    QString FimDeLote() const override { return QStringLiteral("GO"); }
    // The ISO 8601 form ('2026-01-10T08:00:00.000'), which DATETIME reads the same way under any
    // session language; 'yyyy-MM-dd HH:mm:ss' follows the language's date order.
    QString LiteralDataHora(const QString &literal) const override;

    // The ODBC connection string of a connection file.
    static QString StringOdbc(const ParametrosConexao &p);
};
