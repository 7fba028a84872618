// Writes the seed corpus of every fuzz target: valid inputs, most of them
// made by the library's own writers (a save stream, a project file, the
// quick-access and recent-directories files, a list's copy to the
// clipboard), the rest built here byte by byte. Usage: fuzz_semillas <dir>,
// which receives one directory per target; the corpus in tests/fuzz/corpus
// is its output.
#include "tests/fuzz/filas.h"
#include "tests/fuzz/fuzz.h"

#include "files/pnlfich_interno.h"
#include "files/pnlfichaux_interno.h"
#include "vormika/imagnsel.h"

#include "host/driver_hooks.h"

#include "platform/fundal.h"
#include "platform/fundal2.h"
#include "platform/fundalw.h"
#include "platform/qzarbin.h"
#include "platform/qzarmem.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QBuffer>
#include <QImage>

#include <cstddef>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path destino;

void semilla(const char* objetivo, const std::string& nombre, std::string_view bytes)
{
    vkfuzz::escribe(destino / objetivo / nombre, bytes);
}

std::string de(const std::vector<uint8_t>& b)
{
    return {b.begin(), b.end()};
}

std::string bytes_de(qzarsave_flujo_t flujo)
{
    size_t n = 0;
    const uint8_t* b = qzarsave_bytes(flujo, &n);
    return {reinterpret_cast<const char*>(b), n};
}

// PCX files of each depth the reader knows: 1 bit in 1 and 4 planes, 8 bits
// with the palette and in 3 planes. Rows are runs of two and one byte.
std::string pcx(uint8_t bits, uint8_t planos)
{
    const uint16_t ancho = 4, alto = 3;
    const uint16_t por_linea = bits == 1 ? 2 : ancho;
    std::vector<uint8_t> b(128, 0);
    b[0] = 0x0A, b[1] = 5, b[2] = 1, b[3] = bits;
    b[8] = ancho - 1, b[10] = alto - 1;
    b[65] = planos, b[66] = static_cast<uint8_t>(por_linea), b[68] = 1;
    for (int fila = 0; fila < alto * planos; ++fila) {
        b.push_back(0xC2);
        b.push_back(static_cast<uint8_t>(0x11 * fila));
        if (por_linea > 2) {
            b.push_back(7);
            b.push_back(0xC1);
            b.push_back(0xC5);
        }
    }
    if (bits == 8 && planos == 1) {
        b.push_back(0x0C);
        for (int i = 0; i < 256; ++i)
            for (int c = 0; c < 3; ++c)
                b.push_back(static_cast<uint8_t>(i * (c + 1)));
    }
    return de(b);
}

std::string fichero(const fs::path& ruta)
{
    return vkfuzz::lee(ruta);
}

std::string bmp(QRgb color)
{
    QImage i(5, 3, QImage::Format_RGB32);
    i.fill(color);
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    i.save(&buffer, "bmp");
    return b.toStdString();
}

void imagenes(const fs::path& fuente)
{
    for (const uint8_t bits : {uint8_t{1}, uint8_t{8}})
        for (const uint8_t planos : {uint8_t{1}, uint8_t{3}, uint8_t{4}})
            if ((bits == 1 && planos != 3) || (bits == 8 && planos != 4))
                semilla("pcx", "pcx_" + std::to_string(bits) + "_" + std::to_string(planos), pcx(bits, planos));
    // The icon target's first byte chooses the kind: 0 an icon, 1 a cursor,
    // 2 a bitmap.
    for (const char* icono :
         {"resources/icons/ok.ico", "resources/icons/mas.ico", "host/toolkit/icons/tricobas_obra.ico"}) {
        const std::string ico = fichero(fuente / icono);
        semilla("icono", "ico_" + fs::path(icono).stem().string(), std::string(1, '\0') + ico);
        // The same file as a cursor: kind 2 and a hot spot in the directory.
        std::string cur = ico;
        cur[2] = 2;
        cur[6 + 4] = 1, cur[6 + 6] = 2;
        semilla("icono", "cur_" + fs::path(icono).stem().string(), std::string(1, '\1') + cur);
    }
    semilla("icono", "bmp_rojo", std::string(1, '\2') + bmp(qRgb(255, 0, 0)));
}

void valores_de_imagen()
{
    QImage q(3, 2, QImage::Format_ARGB32);
    q.fill(qRgb(10, 200, 30));
    imagnsel_t* valores[] = {imagnsel_crea_por_defecto(), imagnsel_crea_por_defecto(), nullptr};
    valores[0]->tipo = imagnsel_tipo::ninguna;
    {
        const auto png = (vkfuzz::carpeta() / "s.png").string();
        q.save(QString::fromStdString(png), "png");
        imagnfic_t* r = imagnfic_crea_imagen_de_disco(vk_tipo_imagen::png, fs::path(png).u16string().c_str());
        Imagen_t* i = imagnfic_imagen_copia(r);
        valores[2] = imagnsel_crea_por_defecto_con_imagen(i);
        imagen_destruye(&i);
        imagnfic_destruye(&r);
    }
    const char* nombres[] = {"ninguna", "predefinida", "usuario"};
    for (size_t k = 0; k < std::size(valores); ++k) {
        qzarsave_flujo_t f = qzarsave_crea_escritura();
        imagnsel_graba(valores[k], f);
        semilla("imagnsel", nombres[k], bytes_de(f));
        qzarsave_libera(&f);
        imagnsel_destruye(&valores[k]);
    }
}

void proyectos()
{
    struct Cabecera
    {
        const char* nombre;
        const char* version;
        const char* parche;
        uint16_t marca;
    };
    for (const Cabecera& c : {Cabecera{"con_parche", "2024.1", "3", 7}, Cabecera{"sin_parche", "1.0", nullptr, 0},
                              Cabecera{"sin_textos", nullptr, nullptr, 65535}}) {
        qzarsave_flujo_t datos = qzarsave_crea_escritura();
        qzarsave_graba_cadena_u(u"obra", datos);
        qzarsave_graba_cadena_u(nullptr, datos);
        qzarsave_graba_cadena_u(u"año \uFFFE", datos);
        const fs::path ruta = vkfuzz::carpeta() / "p.obr";
        qzarbin_graba_fichero_u(ruta.u16string().c_str(), c.version, c.parche, c.marca, datos);
        qzarsave_libera(&datos);
        semilla("proyecto", c.nombre, fichero(ruta));
    }
}

void ficheros_de_directorios()
{
    ArrCADENA_u lista = arr_CreaCADENA_u(0);
    for (const WCHAR* d : {u"/", u"/tmp", u"/usr/", u"", u"/tmp", u"/USR"})
        arr_AppendCADENA_u(lista, d);
    vk::pnlfich::pnlfich_graba_accesos_rapidos(lista);
    arr_DestruyeCADENA_u(&lista);
    WCHAR* ruta = vk::pnlfich::pnlfich_ruta_fichero_accesos_rapidos();
    semilla("accesos_rapidos", "lista", fichero(std::u16string(ruta)));
    widestr_nousar_destruye(&ruta, "semillas", __LINE__);

    msidioma_set_idioma(vk_idioma::ingles);
    for (const WCHAR* d : {u"/usr", u"/", u"/tmp"})
        vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(d);
    semilla("ultimos_directorios", "tres",
            fichero(vkfuzz::carpeta() / "tmp" / ("vormika-" + std::to_string(::getuid())) / "recdir_appqzar_08.txt"));
}

void textos()
{
    const std::pair<const char*, std::string> ficheros[] = {
        {"crlf", "linea 1\r\nlinea 2\r\n"},
        {"lf_sin_utf8", "a\nb\xff\xfe no UTF-8\n"},
        {"marca_utf8", "\xEF\xBB\xBFuno\n"},
        {"u_fffe", "\xEF\xBF\xBE"
                   "dos"},
        {"cero", std::string("antes\0despues", 13)},
    };
    for (const auto& [nombre, bytes] : ficheros)
        semilla("edfictxt", nombre, bytes);
    // One byte short of the longest file the editor takes.
    std::string limite;
    while (limite.size() < 59999)
        limite += "linea " + std::to_string(limite.size()) + "\n";
    limite.resize(59999);
    semilla("edfictxt", "limite", limite);
    // And one byte more, which the editor refuses: a short run would rarely
    // grow a file that far by itself.
    semilla("edfictxt", "demasiado_largo", limite + "\n");

    // Numbers: the first byte chooses the edit (0 a length in a unit, 1 the
    // scientific edit, 2 mantissa|exponent, 3 an address).
    const std::pair<const char*, std::string> numeros[] = {
        {"unidad", std::string("\0"
                               "1.5",
                               4)},
        {"unidad_coma", std::string("\0"
                                    "-2,25",
                                    6)},
        {"cientifico", "\x01"
                       "2.5e-3"},
        {"cientifico_diminuto", "\x01"
                                "1e-400"},
        {"mantisa", "\x02"
                    "0.25|2"},
        {"direccion", "\x03"
                      "192.168.0.7"},
    };
    for (const auto& [nombre, bytes] : numeros)
        semilla("numeros", nombre, bytes);

    // Key streams: the first byte chooses whether the dialog runs too and
    // whether Enter on the last field closes it.
    for (const auto& [nombre, bytes] :
         std::initializer_list<std::pair<const char*, std::string>>{{"suma", std::string("\0"
                                                                                         "12+5=",
                                                                                         6)},
                                                                    {"campos", "\x01"
                                                                               "3*4\r5/0\r"},
                                                                    {"memoria", "\x02"
                                                                                "1.5S>R\r"}})
        semilla("calculadora", nombre, bytes);

    for (const auto& [nombre, bytes] : std::initializer_list<std::pair<const char*, std::string>>{
             {"una", "file:///fuzz/rojo.png\r\n"},
             {"varias", "file:///fuzz/verde.bmp\r\nfile:///fuzz/rojo.png\r\n"},
             {"otra_cosa", "# comment\r\nfile:///fuzz/texto.txt\r\nfile:///fuzz/rojo.png\r\n"}})
        semilla("soltar_imagenes", nombre, bytes);
}

// A list's copies of its rows to the clipboard, as UTF-16 little endian.
void copia_de_lista()
{
    ArrPuntero filas = vkfuzz::crea_filas({{u"\uFFFEab", 2}, {u"b c", 9.99}, {u"\uFEFF", 0}});
    Lista_t* lista = nullptr;
    Panel_t* panel = vkfuzz::panel_de_filas(filas, &lista);
    std::vector<std::u16string> copias;
    vkfuzz::en_dialogo(panel, [&](Dialogo_t*) {
        for (uint32_t i = 0; i < 3; ++i) {
            lista_setIndiceSeleccionado(lista, i);
            lista_copypaste_do_copy(lista);
            std::u16string texto;
            for (const std::u16string& l : vkfuzz::textos(portapapeles_lineas_texto_unicode()))
                texto += l + u"\r\n";
            copias.push_back(texto);
        }
    });
    vkfuzz::destruye_filas(&filas);
    for (size_t i = 0; i < copias.size(); ++i) {
        std::string bytes;
        for (const char16_t c : copias[i]) {
            bytes.push_back(static_cast<char>(c & 0xFF));
            bytes.push_back(static_cast<char>(c >> 8));
        }
        semilla("portapapeles", "fila_" + std::to_string(i), bytes);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source directory> <corpus directory>\n", argv[0]);
        return 2;
    }
    const fs::path fuente = argv[1];
    destino = argv[2];
    vkfuzz::arranca(&argc, &argv);
    imagenes(fuente);
    valores_de_imagen();
    proyectos();
    ficheros_de_directorios();
    textos();
    copia_de_lista();
    return 0;
}
