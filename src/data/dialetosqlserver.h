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
    QString ChamadaIntegracaoERP() const override { return QStringLiteral("exec spIntegrarSaidaComERP :pCdSaida"); }

    // The ODBC connection string of a connection file.
    static QString StringOdbc(const ParametrosConexao &p);
};
