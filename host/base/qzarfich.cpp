// The files of a directory that match a pattern. The directory is read once,
// one level only; names are matched with letter case folded.
#include "platform/qzarfich.h"
#include "platform/qzarstr.h"

#include "host/base/interno.h"
#include "host/base/qzardir_interno.h"
#include "support/check.h"

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <vector>

VK_MODULO("qzarfich (host)")

/// One tracked block: the record, then its name and its directory, so that
/// a listing of many files costs one block a file.
struct Fichero_t
{
    const WCHAR* nombre = nullptr;
    const WCHAR* directorio = nullptr;
    bool con_fecha = false;
    int64_t fecha = 0;
    size_t tamanyo = 0;
};

namespace {

struct CierraDir
{
    void operator()(DIR* d) const { ::closedir(d); }
};

std::u32string pliega(std::u32string texto)
{
    for (char32_t& c : texto)
        c = vk_host::pliega_mayusculas(c);
    return texto;
}

/// '*' and '?' over code points; the classic two-pointer walk, linear in
/// practice and never recursive.
bool casa(std::u32string_view nombre, std::u32string_view patron)
{
    size_t n = 0, p = 0, estrella = std::u32string_view::npos, desde = 0;
    while (n < nombre.size()) {
        if (p < patron.size() && (patron[p] == U'?' || patron[p] == nombre[n])) {
            ++n;
            ++p;
        } else if (p < patron.size() && patron[p] == U'*') {
            estrella = p++;
            desde = n;
        } else if (estrella != std::u32string_view::npos) {
            p = estrella + 1;
            n = ++desde;
        } else {
            return false;
        }
    }
    while (p < patron.size() && patron[p] == U'*')
        ++p;
    return p == patron.size();
}

bool coincide(const std::u32string& nombre, const std::u32string& patron)
{
    if (casa(nombre, patron))
        return true;
    // As the pattern "*.*" has always meant every file, a pattern ending in
    // ".*" also takes the names that have no point at all.
    if (patron.size() >= 2 && patron.compare(patron.size() - 2, 2, U".*") == 0 &&
        nombre.find(U'.') == std::u32string::npos)
        return casa(nombre, std::u32string_view(patron).substr(0, patron.size() - 2));
    return false;
}

Fichero_t* crea_fichero(std::u16string_view nombre, std::u16string_view directorio, int64_t fecha)
{
    const size_t tamanyo = sizeof(Fichero_t) + (nombre.size() + directorio.size() + 2) * sizeof(WCHAR);
    void* bloque = qzarspy_nousar_malloc(tamanyo);
    if (bloque == nullptr)
        return nullptr;
    auto* f = new (bloque) Fichero_t;
    auto* textos = reinterpret_cast<WCHAR*>(f + 1);
    const auto pon = [&textos](std::u16string_view t) {
        WCHAR* inicio = textos;
        std::copy(t.begin(), t.end(), textos);
        textos[t.size()] = 0;
        textos += t.size() + 1;
        return inicio;
    };
    f->nombre = pon(nombre);
    f->directorio = pon(directorio);
    f->con_fecha = true;
    f->fecha = fecha;
    f->tamanyo = tamanyo;
    return f;
}

} // namespace

ArrPuntero qzarfich_obtenerFicherosW(const WCHAR* directorio, const WCHAR* patron, qzbool)
{
    ArrPuntero ficheros = arr_CreaPunteroConTipo(0, vk_tipo_arr_ficheros);
    vk_host::termina_consulta();
    const auto r = vk_host::ruta_maquina(directorio);
    if (!r)
        return ficheros;
    const std::unique_ptr<DIR, CierraDir> d(::opendir(r->c_str()));
    if (!d)
        return ficheros;
    // The dates of a listing are shown in the zone in force when it is made;
    // each file's conversion takes the zone as last read, so it is read here.
    ::tzset();
    const std::u32string p = pliega(vk_host::utf8_a_utf32(vk_host::utf16_a_utf8(patron != nullptr ? patron : u"*.*")));
    const std::string base = r->back() == '/' ? *r : *r + "/";
    struct Encontrado
    {
        std::string nombre;
        int64_t fecha;
    };
    std::vector<Encontrado> encontrados;
    while (const dirent* entrada = ::readdir(d.get())) {
        const std::string nombre = entrada->d_name;
        if (nombre.empty() || nombre[0] == '.')
            continue;
        if (entrada->d_type != DT_REG && entrada->d_type != DT_LNK && entrada->d_type != DT_UNKNOWN)
            continue;
        if (!coincide(pliega(vk_host::utf8_a_utf32(nombre)), p))
            continue;
        struct stat datos
        {
        };
        // By its name within the directory: the path is not walked again.
        if (::fstatat(::dirfd(d.get()), nombre.c_str(), &datos, 0) != 0 || !S_ISREG(datos.st_mode))
            continue;
        encontrados.push_back({nombre, static_cast<int64_t>(datos.st_mtime)});
    }
    std::sort(encontrados.begin(), encontrados.end(),
              [](const Encontrado& a, const Encontrado& b) { return a.nombre < b.nombre; });
    const std::u16string dir = vk_host::utf8_a_utf16(base);
    std::u16string nombre;
    for (const Encontrado& e : encontrados) {
        vk_host::utf8_a_utf16(e.nombre, nombre);
        if (Fichero_t* f = crea_fichero(nombre, dir, e.fecha))
            arr_AppendPunteroConTipo(ficheros, f, vk_tipo_arr_ficheros);
    }
    return ficheros;
}

const WCHAR* qzarfich_nombre_u(const Fichero_t* fichero)
{
    REQUIRE_OR(fichero != nullptr, nullptr);
    return fichero->nombre;
}

const WCHAR* qzarfich_directorio_u(const Fichero_t* fichero)
{
    REQUIRE_OR(fichero != nullptr, nullptr);
    return fichero->directorio;
}

qzbool qzarfich_tiene_fecha(const Fichero_t* fichero)
{
    REQUIRE_OR(fichero != nullptr, FALSO);
    return fichero->con_fecha ? CIERTO : FALSO;
}

int64_t qzarfich_fecha(const Fichero_t* fichero)
{
    REQUIRE_OR(fichero != nullptr, 0);
    return fichero->fecha;
}

void qzarfich_destruirFichero_u(Fichero_t** fichero)
{
    REQUIRE(fichero != nullptr && *fichero != nullptr);
    const size_t tamanyo = (*fichero)->tamanyo;
    (*fichero)->~Fichero_t();
    void* bloque = *fichero;
    qzarspy_nousar_free_pp(&bloque, tamanyo);
    *fichero = nullptr;
}

void qzarfich_destruyeFicheros(ArrPuntero* ficheros)
{
    arr_DestruyeEstructurasConTipo(ficheros,
                                   [](void** f) { qzarfich_destruirFichero_u(reinterpret_cast<Fichero_t**>(f)); });
}
