// Paths and directories of the machine, read one level at a time with
// POSIX calls. Removing a directory is rmdir and nothing more, so that a
// directory that gained content since it was tested stays, and a link is
// never followed to remove what it points at.
#include "platform/qzardir.h"

#include "platform/qzarstr.h"

#include "host/base/interno.h"
#include "host/base/qzardir_interno.h"
#include "support/check.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Answers questions about paths and makes or removes directories. A wide path goes through
// ruta_maquina, which refuses unusable ones and gives the UTF-8 text for the POSIX calls; most
// narrow-text calls widen their path and join the same route. Creating and deleting first ask
// escritura_protegida, which combines two pieces of shared state set by tests: a list of protected
// places and one root that confines writing. Listing and searching both read a single directory
// level, but they treat links and unreadable directories differently.
VK_MODULO("qzardir (host)")

namespace {

// Paths are added one by one by qzdir_prueba_protege_escritura, and each covers everything below
// it.
std::vector<std::string>& protegidas()
{
    static std::vector<std::string> rutas;
    return rutas;
}

/// The one place writes may go, when a test confined them; empty otherwise.
std::filesystem::path& confinada()
{
    static std::filesystem::path raiz;
    return raiz;
}

bool dentro_de(const std::filesystem::path& ruta, const std::filesystem::path& raiz)
{
    // The comparison goes by whole components, so /tmp/ab is not inside /tmp/a. Normalising first
    // resolves "..", making /tmp/a/../b count as /tmp/b; it works on the text alone and follows no
    // links. The root must already be normal, as confina_escritura leaves it.
    const std::filesystem::path r = ruta.lexically_normal();
    auto a = raiz.begin();
    auto b = r.begin();
    for (; a != raiz.end(); ++a, ++b)
        if (b == r.end() || *a != *b)
            return false;
    return true;
}

bool es_directorio(const std::string& ruta)
{
    struct stat datos
    {
    };
    // stat follows links, so a link to a directory counts as one; es_directorio_real uses lstat
    // and says no to it.
    return ::stat(ruta.c_str(), &datos) == 0 && S_ISDIR(datos.st_mode);
}

bool es_directorio_real(const std::string& ruta)
{
    struct stat datos
    {
    };
    return ::lstat(ruta.c_str(), &datos) == 0 && S_ISDIR(datos.st_mode);
}

std::string une(const std::string& base, std::string_view nombre)
{
    std::string ruta = base;
    // A base that ends in a slash gets no second one: "/" and "a" give "/a".
    if (ruta.empty() || ruta.back() != '/')
        ruta.push_back('/');
    ruta.append(nombre);
    return ruta;
}

struct CierraDir
{
    void operator()(DIR* d) const { ::closedir(d); }
};
using Directorio = std::unique_ptr<DIR, CierraDir>;

/// What an entry is without following a link: a real directory or not.
bool entrada_es_directorio_real(const std::string& base, const dirent* entrada)
{
    // The type that readdir supplies saves a system call per entry. Some file systems leave it
    // unknown, and only then is lstat needed.
    if (entrada->d_type == DT_DIR)
        return true;
    if (entrada->d_type != DT_UNKNOWN)
        return false;
    return es_directorio_real(une(base, entrada->d_name));
}

bool es_punto_o_padre(std::string_view nombre)
{
    return nombre == "." || nombre == "..";
}

/// Reads entries until `para` says stop; answers whether it stopped. An
/// unreadable directory counts as stopped, as it may hold anything.
template <class F>
bool busca_entrada(const WCHAR* ruta, F para)
{
    vk_host::termina_consulta();
    const auto r = vk_host::ruta_maquina(ruta);
    // A path that cannot be used has no entries, whereas one that cannot be opened, even because
    // it does not exist, answers true below.
    if (!r)
        return false;
    const Directorio d(::opendir(r->c_str()));
    if (!d)
        return true;
    while (const dirent* entrada = ::readdir(d.get())) {
        if (es_punto_o_padre(entrada->d_name))
            continue;
        if (para(*r, entrada))
            return true;
    }
    return false;
}

ArrCADENA_u subdirectorios(const WCHAR* ruta, bool con_ocultos)
{
    std::vector<std::u16string> nombres;
    vk_host::termina_consulta();
    const auto r = vk_host::ruta_maquina(ruta);
    if (r) {
        // Here an unreadable directory simply gives an empty list, unlike in busca_entrada.
        if (const Directorio d{::opendir(r->c_str())}) {
            while (const dirent* entrada = ::readdir(d.get())) {
                const std::string_view nombre = entrada->d_name;
                // Hidden means a name that begins with a dot; "." and ".." are left out even when
                // hidden ones are wanted.
                if (es_punto_o_padre(nombre) || (!con_ocultos && nombre.front() == '.'))
                    continue;
                // Links to directories are browsed; dangling ones are not.
                const bool directorio =
                    entrada->d_type == DT_DIR ||
                    ((entrada->d_type == DT_LNK || entrada->d_type == DT_UNKNOWN) && es_directorio(une(*r, nombre)));
                if (directorio)
                    nombres.push_back(vk_host::utf8_a_utf16(nombre));
            }
        }
    }
    // readdir promises no order. The sort compares UTF-16 units, so "B" comes before "a".
    std::sort(nombres.begin(), nombres.end());
    ArrCADENA_u array = arr_CreaCADENA_u(0);
    for (const auto& n : nombres)
        arr_AppendCADENA_u(array, n.c_str());
    return array;
}

/// The directory of a path, or "." for a bare name.
std::string directorio_de(const std::string& ruta)
{
    const size_t barra = ruta.rfind('/');
    if (barra == std::string::npos)
        return ".";
    // "/a/b" gives "/a", and "/a" gives "/" rather than an empty text.
    return barra == 0 ? "/" : ruta.substr(0, barra);
}

} // namespace

std::optional<std::string> vk_host::ruta_maquina(const WCHAR* ruta)
{
    // Only this form makes this call; the one that fills a caller's string just converts.
    termina_consulta_salvo(ruta);
    std::string maquina;
    if (!ruta_maquina(ruta, maquina))
        return std::nullopt;
    return maquina;
}

bool vk_host::ruta_maquina(const WCHAR* ruta, std::string& maquina)
{
    // A lone backslash is refused like a null or empty path. Other paths are re-encoded without
    // further change, and escaped bytes return to what they were, so names that are not UTF-8
    // still reach their file.
    if (ruta == nullptr || ruta[0] == 0 || std::u16string_view(ruta) == u"\\")
        return false;
    utf16_a_utf8(ruta, maquina);
    return true;
}

void vk_host::confina_escritura(std::string_view raiz)
{
    // With "/tmp/x/" the last component is empty and would match no file in dentro_de, so the
    // parent, "/tmp/x", is kept instead. An empty root stays empty, which lifts the limit.
    confinada() = std::filesystem::path(raiz).lexically_normal();
    // A root named with a final slash names the same folder.
    if (!confinada().empty() && confinada().filename().empty())
        confinada() = confinada().parent_path();
}

bool vk_host::escritura_protegida(const std::string& ruta)
{
    // The confinement forbids what lies outside its root; the list below forbids what lies inside
    // its entries. Either is enough to refuse.
    if (!confinada().empty() && !dentro_de(ruta, confinada()))
        return true;
    return std::any_of(protegidas().begin(), protegidas().end(), [&ruta](const std::string& p) {
        // Protecting "/a/b" covers "/a/b" and "/a/b/c" but not "/a/bc", hence the look at the next
        // character. "/" needs its own case because its slash is already part of the prefix.
        return ruta.compare(0, p.size(), p) == 0 && (ruta.size() == p.size() || ruta[p.size()] == '/' || p == "/");
    });
}

qzbool qzdir_existe_fichero_UNICODE(const WCHAR* ruta)
{
    const auto r = vk_host::ruta_maquina(ruta);
    struct stat datos
    {
    };
    // Anything that exists and is not a directory counts, and a link is judged by its target, so a
    // dangling one does not exist.
    return r && ::stat(r->c_str(), &datos) == 0 && !S_ISDIR(datos.st_mode) ? CIERTO : FALSO;
}

qzbool qzdir_existe_directorio_UNICODE(const WCHAR* ruta)
{
    const auto r = vk_host::ruta_maquina(ruta);
    return r && es_directorio(*r) ? CIERTO : FALSO;
}

qzbool qzdir_es_path_valido_UNICODE(const WCHAR* ruta, uint32_t)
{
    return qzdir_es_path_valido_explicado_UNICODE(ruta, nullptr);
}

qzbool qzdir_se_puede_escribir_UNICODE(const WCHAR* ruta)
{
    const auto r = vk_host::ruta_maquina(ruta);
    if (!r || vk_host::escritura_protegida(*r))
        return FALSO;
    // An existing path must be a writable file; a directory is refused here.
    if (::access(r->c_str(), F_OK) == 0)
        return ::access(r->c_str(), W_OK) == 0 && !es_directorio(*r) ? CIERTO : FALSO;
    // For a file not made yet, its directory decides: adding an entry needs both write and search
    // permission there.
    const std::string dir = directorio_de(*r);
    return es_directorio(dir) && ::access(dir.c_str(), W_OK | X_OK) == 0 ? CIERTO : FALSO;
}

qzbool qzardir_tiene_permiso_escritura_fichero_UNICODE(const WCHAR* ruta)
{
    const auto r = vk_host::ruta_maquina(ruta);
    // Unlike qzdir_se_puede_escribir_UNICODE, this needs the path to exist, and it accepts
    // directories.
    if (!r || vk_host::escritura_protegida(*r) || ::access(r->c_str(), F_OK) != 0)
        return FALSO;
    const int permiso = es_directorio(*r) ? W_OK | X_OK : W_OK;
    return ::access(r->c_str(), permiso) == 0 ? CIERTO : FALSO;
}

bool vk_host::crea_directorios(const std::string& ruta, bool con_padres, mode_t modo)
{
    // A directory already there is a success even in a protected place, since nothing is written.
    if (es_directorio(ruta))
        return true;
    if (vk_host::escritura_protegida(ruta))
        return false;
    // Each missing directory on the way is made in turn; mkdir never replaces
    // what is there, so a file in the way simply makes the call fail.
    for (size_t fin = con_padres ? ruta.find('/', 1) : std::string::npos;; fin = ruta.find('/', fin + 1)) {
        // For "/a/b/c" with parents the parts are "/a", "/a/b" and "/a/b/c"; the search starts at
        // 1 to skip the leading slash. Without parents the loop runs once, on the whole path.
        const std::string parte = ruta.substr(0, fin);
        // The mode asked for applies to the last directory only.
        const mode_t modo_parte = fin == std::string::npos ? modo : 0777;
        if (!parte.empty() && !es_directorio(parte) && vk_host::crea_directorio(parte.c_str(), modo_parte) != 0 &&
            errno != EEXIST)
            return false;
        if (fin == std::string::npos)
            break;
    }
    // EEXIST was let through because another process may have made the directory meanwhile; this
    // check tells that case from a file of the same name.
    return es_directorio(ruta);
}

qzbool qzdir_crea_directorios_UNICODE(const WCHAR* ruta, qzbool con_padres)
{
    const auto r = vk_host::ruta_maquina(ruta);
    // Only absolute paths are accepted. front() is valid because ruta_maquina never gives an empty
    // path.
    if (!r || r->front() != '/')
        return FALSO;
    return vk_host::crea_directorios(*r, con_padres == CIERTO, 0777) ? CIERTO : FALSO;
}

WCHAR* qzdir_disco_de_programa_UNICODE()
{
    return widestr_nousar_copia(u"/", vk_modulo, __LINE__);
}

void qzdir_prueba_protege_escritura(const WCHAR* ruta)
{
    if (ruta == nullptr) {
        // Null lifts every protection set so far, but not the confinement to a root.
        protegidas().clear();
        return;
    }
    if (const auto r = vk_host::ruta_maquina(ruta))
        protegidas().push_back(*r);
}

ArrCADENA_u fichsdir_directorios_u(const WCHAR* ruta)
{
    return subdirectorios(ruta, true);
}

ArrCADENA_u fichsdir_directorios_sin_ocultos_u(const WCHAR* ruta)
{
    return subdirectorios(ruta, false);
}

qzbool qzardir_existenFicheros_UNICODE(const WCHAR* ruta)
{
    // Whatever is not a real directory counts as a file, including a link to a directory.
    return busca_entrada(ruta,
                         [](const std::string& base, const dirent* e) { return !entrada_es_directorio_real(base, e); })
               ? CIERTO
               : FALSO;
}

qzbool qzardir_existenSubdirectorios_UNICODE(const WCHAR* ruta)
{
    // Links to directories do not count here, although the listing calls do show them.
    return busca_entrada(ruta,
                         [](const std::string& base, const dirent* e) { return entrada_es_directorio_real(base, e); })
               ? CIERTO
               : FALSO;
}

qzbool qzdir_borra_directorio_y_subdirectorios_si_se_puede_UNICODE(const WCHAR* ruta, ArrCADENA_u no_borrados)
{
    const auto r = vk_host::ruta_maquina(ruta);
    // rmdir refuses a link and a directory that is not empty.
    vk_host::termina_consulta();
    // The tests run from left to right, so rmdir is reached only for a real directory outside the
    // protected places. Its content is never emptied first.
    const bool borrado = r && !vk_host::escritura_protegida(*r) && es_directorio_real(*r) && ::rmdir(r->c_str()) == 0;
    // The path is reported whatever the reason for the failure.
    if (!borrado && no_borrados != nullptr)
        arr_AppendCADENA_u(no_borrados, ruta);
    return borrado ? CIERTO : FALSO;
}

namespace {

std::u16string wide_de(const char* ruta)
{
    return ruta != nullptr ? vk_host::utf8_a_utf16(ruta) : std::u16string();
}

} // namespace

qzbool qzdir_existe_fichero(const char* ruta)
{
    return ruta != nullptr ? qzdir_existe_fichero_UNICODE(wide_de(ruta).c_str()) : FALSO;
}

qzbool qzdir_se_puede_escribir(const char* ruta)
{
    return ruta != nullptr ? qzdir_se_puede_escribir_UNICODE(wide_de(ruta).c_str()) : FALSO;
}

qzbool qzdir_tiene_permiso_escritura_fichero(const char* ruta)
{
    // A file that could merely be created is not enough: it must exist already. A null path stops
    // at the first test.
    return qzdir_existe_fichero(ruta) == CIERTO && qzdir_se_puede_escribir(ruta) == CIERTO ? CIERTO : FALSO;
}

qzbool qzdir_borra_fichero_si_existe(const char* ruta)
{
    // Nothing to delete counts as success, and so do a null path, a directory and a dangling link,
    // none of which is an existing file here.
    if (qzdir_existe_fichero(ruta) != CIERTO)
        return CIERTO;
    if (vk_host::escritura_protegida(ruta))
        return FALSO;
    vk_host::termina_consulta();
    // unlink removes a link itself and leaves its target.
    return ::unlink(ruta) == 0 ? CIERTO : FALSO;
}

char* qzdir_nombre_y_ext_fichero(const char* ruta)
{
    const std::string_view r = ruta != nullptr ? ruta : "";
    const size_t barra = r.find_last_of('/');
    // "/a/b.txt" gives "b.txt", and a path ending in a slash gives an empty text. The caller owns
    // the copy.
    return vk_host::copia_ansi(barra == std::string_view::npos ? r : r.substr(barra + 1));
}

char* qzdir_concatena_directorios(const char* base, const char* resto)
{
    std::string_view b = base != nullptr ? base : "";
    std::string_view r = resto != nullptr ? resto : "";
    // Slashes at the seam are reduced to one: "/a/" and "/b" give "/a/b". A base of "/" is emptied
    // here and gets its slash back below, so "/" and "b" give "/b".
    while (!b.empty() && b.back() == '/')
        b.remove_suffix(1);
    while (!r.empty() && r.front() == '/')
        r.remove_prefix(1);
    std::string unida(b);
    unida.push_back('/');
    unida.append(r);
    return vk_host::copia_ansi(unida);
}
