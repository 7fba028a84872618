// The recent-files store: one line per name, the most recent first, holding
// the key, the second key and the path separated by tabs, each escaped so
// that a tab, a line end or a backslash in a name survives. Writing re-reads
// the store and puts over it only what the registry itself recorded, so that
// registries read at the same time do not undo each other's names.
#include "platform/fundal.h"

#include "platform/qzardir.h"
#include "platform/qzarstr.h"

#include "host/base/interno.h"
#include "host/base/qzardir_interno.h"
#include "support/check.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

// Loads the store into a registry array, looks names up in it by a pair of keys, and merges newly
// recorded names back into the store on saving. Recording changes only memory, so the registry has
// to be saved before it is destroyed. The mark and order number set while recording tell the save
// which entries to write and in what sequence; entries that were merely read are taken from the
// fresh copy of the store instead.
VK_MODULO("ultfichsel (host)")

struct UltimoFicheroSeleccionado_t
{
    std::string clave;
    std::u16string clave2;
    std::u16string ruta;
    /// Set by ultfichsel_registra_nombre_fichero: the name this registry
    /// chose, to be written over the store; the order it was recorded in.
    bool registrado = false;
    // Zero for entries read from the store; among recorded ones, the larger number is the more
    // recent.
    uint64_t orden = 0;
};

namespace {

constexpr const char16_t* nombre_almacen = u"ultimos_ficheros.txt";
// Limits both how many entries are read and how many are written.
constexpr size_t max_nombres = 200;
constexpr char separador_campos = '\t';

using Elemento = UltimoFicheroSeleccionado_t;

std::string ruta_almacen()
{
    WCHAR* ruta = fichconf_dame_ruta_fichero_en_directorio_configuracion(nombre_almacen);
    const auto maquina = vk_host::ruta_maquina(ruta);
    widestr_nousar_destruye(&ruta, vk_modulo, __LINE__);
    // An empty text stands for a path that could not be converted: reading then opens nothing and
    // gives no entries, and saving answers FALSO.
    return maquina.value_or(std::string());
}

std::string escapa(std::string_view texto)
{
    std::string salida;
    for (const char c : texto) {
        switch (c) {
        // Without this, the path C:\temp would be read back with a tab in place of its "\t".
        case '\\': salida += "\\\\"; break;
        case '\t': salida += "\\t"; break;
        case '\n': salida += "\\n"; break;
        case '\r': salida += "\\r"; break;
        default: salida.push_back(c);
        }
    }
    return salida;
}

/// The fields of one line, unescaped; fewer than three for a damaged line.
std::vector<std::string> campos(std::string_view linea)
{
    // Starting with one empty field means that n separators give n + 1 fields, even when some are
    // empty.
    std::vector<std::string> salida(1);
    for (size_t i = 0; i < linea.size(); ++i) {
        const char c = linea[i];
        if (c == separador_campos) {
            salida.emplace_back();
        } else if (c == '\\' && i + 1 < linea.size()) {
            // Steps over the escaped character, so the second backslash of a pair is not taken for
            // the start of another escape. A lone backslash at the end of a line is kept as it is.
            const char s = linea[++i];
            salida.back().push_back(s == 't' ? '\t' : s == 'n' ? '\n' : s == 'r' ? '\r' : s);
        } else {
            salida.back().push_back(c);
        }
    }
    return salida;
}

Elemento* nuevo(std::string clave, std::u16string clave2, std::u16string ruta)
{
    auto* e = vk_host::crea<Elemento>();
    e->clave = std::move(clave);
    e->clave2 = std::move(clave2);
    e->ruta = std::move(ruta);
    return e;
}

std::vector<Elemento*> lee_almacen()
{
    std::vector<Elemento*> elementos;
    std::ifstream fichero(ruta_almacen(), std::ios::binary);
    // The limit counts accepted entries, so damaged lines do not use it up.
    for (std::string linea; std::getline(fichero, linea) && elementos.size() < max_nombres;) {
        const auto c = campos(linea);
        if (c.size() != 3 || c[2].empty())
            continue;
        elementos.push_back(nuevo(c[0], vk_host::utf8_a_utf16(c[1]), vk_host::utf8_a_utf16(c[2])));
    }
    return elementos;
}

bool mismas_claves(const Elemento* e, std::string_view clave, std::u16string_view clave2)
{
    return e->clave == clave && e->clave2 == clave2;
}

// Takes the first match; the entry returned still belongs to the registry.
Elemento* busca(ArrPuntero registro, std::string_view clave, std::u16string_view clave2)
{
    for (uint32_t i = 0; i < arr_NumElemsPuntero(registro); ++i) {
        auto* e = static_cast<Elemento*>(arr_GetPunteroConTipo(registro, i, vk_tipo_ultimo_fichero));
        if (e != nullptr && mismas_claves(e, clave, clave2))
            return e;
    }
    return nullptr;
}

// A folder counts as well as a file.
bool existe(const std::u16string& ruta)
{
    return qzdir_existe_fichero_UNICODE(ruta.c_str()) == CIERTO ||
           qzdir_existe_directorio_UNICODE(ruta.c_str()) == CIERTO;
}

} // namespace

ArrPuntero ultfichsel_lee_todos_los_ultimos_ficheros_seleccionados()
{
    // The registry takes the entries over, so destroying it needs a callback that frees them.
    ArrPuntero registro = arr_CreaPunteroConTipo(0, vk_tipo_ultimo_fichero);
    for (Elemento* e : lee_almacen())
        arr_AppendPunteroConTipo(registro, e, vk_tipo_ultimo_fichero);
    return registro;
}

qzbool ultfichsel_ultimo_fichero_seleccionado_si_existe(ArrPuntero registro, const char* clave, const WCHAR* clave2,
                                                        WCHAR** ultimo)
{
    REQUIRE_OR(ultimo != nullptr, FALSO);
    *ultimo = nullptr;
    REQUIRE_OR(registro != nullptr, FALSO);
    REQUIRE_OR(clave != nullptr, FALSO);
    // A null second key is the same as an empty one, here and when recording.
    const Elemento* e = busca(registro, clave, clave2 != nullptr ? clave2 : u"");
    // An entry whose path is gone stays in the registry; only the answer is negative.
    if (e == nullptr || !existe(e->ruta))
        return FALSO;
    *ultimo = vk_host::copia_wide(e->ruta);
    return CIERTO;
}

void ultfichsel_registra_nombre_fichero(ArrPuntero registro, const char* clave, const WCHAR* clave2, const WCHAR* ruta)
{
    REQUIRE(registro != nullptr);
    REQUIRE(clave != nullptr);
    REQUIRE(ruta != nullptr && ruta[0] != 0);
    // Shared by all registries, so the numbers keep growing across them and the first one given is
    // 1.
    static uint64_t siguiente = 0;
    const std::u16string_view c2 = clave2 != nullptr ? clave2 : u"";
    Elemento* e = busca(registro, clave, c2);
    if (e == nullptr) {
        // Created with an empty path that is filled in below, as for an entry already there.
        // Updating in place keeps one entry per pair of keys.
        e = nuevo(clave, std::u16string(c2), u"");
        arr_AppendPunteroConTipo(registro, e, vk_tipo_ultimo_fichero);
    }
    e->ruta = ruta;
    e->registrado = true;
    e->orden = ++siguiente;
}

qzbool ultfichsel_graba_todos_los_ultimos_ficheros_seleccionados(ArrPuntero registro)
{
    REQUIRE_OR(registro != nullptr, FALSO);
    // Borrowed pointers; the entries stay in the registry.
    std::vector<const Elemento*> propios;
    for (uint32_t i = 0; i < arr_NumElemsPuntero(registro); ++i) {
        const auto* e = static_cast<const Elemento*>(arr_GetPunteroConTipo(registro, i, vk_tipo_ultimo_fichero));
        if (e != nullptr && e->registrado)
            propios.push_back(e);
    }
    std::sort(propios.begin(), propios.end(), [](const Elemento* a, const Elemento* b) { return a->orden > b->orden; });

    std::vector<Elemento*> almacen = lee_almacen();
    std::string bytes;
    size_t escritos = 0;
    const auto escribe = [&](const Elemento* e) {
        // With 3 recorded names and 200 unrelated ones in the store, the 3 go first, then the
        // first 197 of the store; the oldest three fall out.
        if (escritos++ >= max_nombres)
            return;
        bytes += escapa(e->clave) + separador_campos + escapa(vk_host::utf16_a_utf8(e->clave2)) + separador_campos +
                 escapa(vk_host::utf16_a_utf8(e->ruta)) + '\n';
    };
    for (const Elemento* e : propios)
        escribe(e);
    for (const Elemento* e : almacen) {
        // A stored entry with the keys of a recorded one is left out, since its newer path is
        // already in `bytes`.
        const bool sustituido = std::any_of(propios.begin(), propios.end(),
                                            [e](const Elemento* p) { return mismas_claves(p, e->clave, e->clave2); });
        if (!sustituido)
            escribe(e);
    }
    for (Elemento* e : almacen)
        vk_host::destruye(&e);
    const std::string ruta = ruta_almacen();
    // The marks stay set, so saving the same registry again puts its names first once more.
    return !ruta.empty() && vk_host::graba_entero(ruta, bytes) ? CIERTO : FALSO;
}

// Takes a void** so that it can serve as the element callback of the pointer arrays.
void ultfichsel_destruye(void** elemento)
{
    REQUIRE(elemento != nullptr);
    auto* e = static_cast<Elemento*>(*elemento);
    vk_host::destruye(&e);
    *elemento = nullptr;
}
