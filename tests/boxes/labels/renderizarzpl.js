// Renders a ZPL file to PNG with the npm package zpl-renderer-js, a renderer that owes nothing
// to the program: node renderizarzpl.js <label.zpl> <label.png>
// The package is looked up in VEXO_NODE_MODULES first (scripts/test installs it in the build
// tree), then where node looks by itself. Exit code 3: the package is not installed.
const fs = require('fs');
const path = require('path');

function carregar() {
    const pastas = process.env.VEXO_NODE_MODULES ? [path.join(process.env.VEXO_NODE_MODULES, 'zpl-renderer-js')] : [];
    for (const nome of [...pastas, 'zpl-renderer-js']) {
        try {
            return require(nome); // its ESM entry point fails on node 20; the CommonJS one works
        } catch (erro) {
            if (erro.code !== 'MODULE_NOT_FOUND') throw erro;
        }
    }
    console.error('zpl-renderer-js não instalado');
    process.exit(3);
}

const [entrada, saida] = process.argv.slice(2);
carregar().ready
    .then(async ({ api }) => {
        // A 4 x 2 inch label at 8 dots per millimetre (203 dpi), the printers' usual size.
        const png = await api.zplToBase64Async(fs.readFileSync(entrada, 'latin1'), 101.6, 50.8, 8);
        fs.writeFileSync(saida, Buffer.from(png, 'base64'));
        process.exit(0);
    })
    .catch((erro) => {
        console.error(String(erro));
        process.exit(1);
    });
