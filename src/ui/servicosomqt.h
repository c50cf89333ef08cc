#pragma once

#include "util/servicosom.h"

#include <memory>

class QSoundEffect;

// Sound files through Qt Multimedia; the error sound is the desktop's beep.
class TServicoSomQt : public IServicoSom
{
public:
    TServicoSomQt();
    ~TServicoSomQt() override;

    void TocarArquivo(const QString &caminho) override;
    void SomErro() override;

private:
    std::unique_ptr<QSoundEffect> vlEfeito;
};
