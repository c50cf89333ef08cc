#pragma once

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
