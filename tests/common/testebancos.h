#pragma once

#include <memory>

#include "bancoteste.h"
#include "log/errovexo.h"

#include <QCoreApplication>
#include <functional>
#include <QTest>
#include <QTextStream>

// The message of the error an action raises; empty when it raises none.
inline QString MensagemDe(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const ErroVexo &erro) {
        return erro.Mensagem();
    }
    return {};
}

// The fixture of a database test whose main() is VEXO_TESTE_BANCOS: the type it runs on, and a
// fresh demo database for each test function (PrepararBanco from init(), Liberar from cleanup()).
class TesteBanco : public QObject
{
public:
    explicit TesteBanco(TipoBancoTeste tipo) : vlTipo(tipo) {}

protected:
    void PrepararBanco()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }
    void Liberar() { vlBanco.reset(); }

    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;
};

// main() of a database test: the test class (constructed with a TipoBancoTeste) runs once
// on SQLite and once more on PostgreSQL when VEXO_TEST_PG names a server.
#define VEXO_TESTE_BANCOS(Classe)                                                                  \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QCoreApplication app(argc, argv);                                                          \
        int falhas = 0;                                                                            \
        for (const TipoBancoTeste tipo : BancoTeste::Disponiveis()) {                              \
            QTextStream(stdout) << "=== " << BancoTeste::NomeTipo(tipo) << " ===" << Qt::endl;      \
            Classe teste(tipo);                                                                    \
            falhas += QTest::qExec(&teste, argc, argv);                                            \
        }                                                                                          \
        return falhas;                                                                             \
    }
