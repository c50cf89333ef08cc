"""SMTP server of the e-mail tests, on aiosmtpd.

Listens on 127.0.0.1 at a free port, which it prints as the first line of its output, and writes
each message it takes to <folder>/<n>.json, read by Python's own e-mail parser: envelope, decoded
headers, the plain text, and each attachment with its file name, media type and bytes (base64),
plus whether the client logged in and over TLS. The raw message goes beside it as <n>.eml.

--usuario/--senha: the client must log in (PLAIN or LOGIN, allowed without TLS).
--certificado/--chave: STARTTLS is offered with that certificate.
Recipients whose address starts with "recusado" are refused with 550.
"""
import argparse
import asyncio
import base64
import json
import os
import ssl
import sys
from email import policy
from email.parser import BytesParser

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Caixa:
    def __init__(self, pasta):
        self.pasta = pasta
        self.quantidade = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("recusado"):
            return "550 5.1.1 Destinatario recusado"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        bruto = envelope.original_content
        mensagem = BytesParser(policy=policy.default).parsebytes(bruto)
        corpo = mensagem.get_body(preferencelist=("plain",))
        anexos = []
        for parte in mensagem.iter_attachments():
            anexos.append({
                "nome": parte.get_filename(),
                "tipo": parte.get_content_type(),
                "dados": base64.b64encode(parte.get_payload(decode=True)).decode("ascii"),
            })
        autenticado = session.authenticated
        resumo = {
            "de": envelope.mail_from,
            "para": envelope.rcpt_tos,
            "usuario": session.auth_data.login.decode() if autenticado and session.auth_data else "",
            "tls": session.ssl is not None,
            "cabecalhoDe": str(mensagem["from"]),
            "cabecalhoPara": str(mensagem["to"]),
            "assunto": str(mensagem["subject"]),
            "data": str(mensagem["date"]),
            "corpo": corpo.get_content() if corpo is not None else None,
            "anexos": anexos,
        }
        self.quantidade += 1
        base = os.path.join(self.pasta, "%d" % self.quantidade)
        with open(base + ".eml", "wb") as arquivo:
            arquivo.write(bruto)
        # Renamed into place whole: the test never reads half a file.
        with open(base + ".tmp", "w", encoding="utf-8") as arquivo:
            json.dump(resumo, arquivo, ensure_ascii=False)
        os.replace(base + ".tmp", base + ".json")
        return "250 OK"


async def principal(argumentos):
    caixa = Caixa(argumentos.pasta)
    opcoes = {"hostname": "localhost", "auth_require_tls": False}
    if argumentos.usuario:
        def autenticar(server, session, envelope, mecanismo, dados):
            aceito = (isinstance(dados, LoginPassword)
                      and dados.login == argumentos.usuario.encode()
                      and dados.password == argumentos.senha.encode())
            return AuthResult(success=aceito, handled=False, auth_data=dados)
        opcoes.update(authenticator=autenticar, auth_required=True)
    if argumentos.certificado:
        contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        contexto.load_cert_chain(argumentos.certificado, argumentos.chave)
        opcoes["tls_context"] = contexto
    laco = asyncio.get_running_loop()
    servidor = await laco.create_server(lambda: SMTP(caixa, **opcoes), host="127.0.0.1", port=0)
    print(servidor.sockets[0].getsockname()[1], flush=True)
    await servidor.serve_forever()


if __name__ == "__main__":
    leitor = argparse.ArgumentParser()
    leitor.add_argument("pasta")
    leitor.add_argument("--usuario", default="")
    leitor.add_argument("--senha", default="")
    leitor.add_argument("--certificado", default="")
    leitor.add_argument("--chave", default="")
    try:
        asyncio.run(principal(leitor.parse_args()))
    except KeyboardInterrupt:
        sys.exit(0)
