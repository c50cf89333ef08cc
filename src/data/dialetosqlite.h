#pragma once

#include "data/dialeto.h"

// The embedded database: one file next to the program, dates stored as local-time text
// "yyyy-MM-dd HH:mm:ss.zzz", write-ahead log with full synchronisation (a committed scan
// survives a power cut), foreign keys on. A writing transaction takes the write lock when it
// begins (BEGIN IMMEDIATE), so it never meets a lock upgrade half-way.
class DialetoSqlite : public Dialeto
{
public:
    static constexpr int TempoEsperaOcupadoMs = 5000;

    QString Nome() const override { return QStringLiteral("SQLite"); }
    QString PastaScripts() const override { return QStringLiteral("sqlite"); }
    QString DriverQt() const override { return QStringLiteral("QSQLITE"); }
    void Configurar(QSqlDatabase &db, const ParametrosConexao &p, int segundosConexao) const override;
    QStringList ComandosAoConectar() const override;
    QString Agora() const override;
    QString DataComoTexto(const QString &expressao) const override;
    // Dates are texts "yyyy-MM-dd HH:mm:ss.zzz": the minute and zeros after it.
    QString TruncarAoMinuto(const QString &expressao) const override
    {
        return QStringLiteral("(substr(%1, 1, 16) || ':00.000')").arg(expressao);
    }
    QString InteiroComoTexto(const QString &expressao) const override;
    QSqlError IniciarTransacao(QSqlDatabase &db) const override;
    bool EhConflito(const QSqlError &erro) const override;
    // A file has no connection to lose; the driver reports every refusal as a connection error.
    bool EhConexaoPerdida(const QSqlError &) const override { return false; }
    QString ConsultaVersaoServidor() const override;
    bool EhViolacaoDeReferencia(const QSqlError &erro) const override;
    bool EhChaveDuplicada(const QSqlError &erro) const override;
    QString ChamadaIntegracaoERP() const override;
    QString TipoColuna(TipoLogico tipo) const override;
    QString TipoChaveInteira(TipoLogico tipo) const override;
    QVariant ParaParametro(const QVariant &valor) const override;
    QString CausaDaFalha(const QSqlError &erro) const override;
    bool TransacaoJaDesfeita(const QSqlError &erro) const override;

    // The file a Data Source names: relative paths are taken from the program directory.
    static QString CaminhoArquivo(const QString &dataSource);
};
