// Paths of files split at their last separator into folder and base name.
#include "platform/qzardir.h"
#include "platform/qzarstr.h"
#include "support/check.h"

#include <string>
#include <vector>

// Works on the text of a path alone, without asking the disk, and returns new copies. One length,
// that of the folder part, decides every split, so folder and base name joined give the path back
// as long as the extension is kept. Absolute paths can also be normalised, component by component.
VK_MODULO("qzardir")

namespace {

// The length of the folder part, separator included; Windows separators
// count too, as paths may come from elsewhere.
size_t largo_directorio(const std::u16string& path)
{
    const size_t p = path.find_last_of(u"/\\");
    // In "docs/a.txt" the slash is at 4, so the folder is the first 5 characters, "docs/". Without
    // a separator it is empty and the whole text is the base name.
    return p == std::u16string::npos ? 0 : p + 1;
}

WCHAR* copia(const std::u16string& texto)
{
    return widestr_nousar_copia(texto.c_str(), vk_modulo, __LINE__);
}

} // namespace

WCHAR* qzdir_ruta_acceso_directorio_fichero_UNICODE(const WCHAR* path)
{
    if (path == nullptr)
        return nullptr;
    const std::u16string p(path);
    return copia(p.substr(0, largo_directorio(p)));
}

void qzardir_directorio_y_nombre_base_fichero_UNICODE(const WCHAR* path, qzbool con_extension, WCHAR** directorio,
                                                      WCHAR** nombre)
{
    // A null path counts as empty, so both results are empty texts.
    const std::u16string p = path != nullptr ? std::u16string(path) : std::u16string();
    const size_t largo = largo_directorio(p);
    std::u16string base = p.substr(largo);
    if (con_extension != CIERTO) {
        const size_t punto = base.find_last_of(u'.');
        // Only the last extension goes: "a.tar.gz" gives "a.tar". A dot in first place starts a
        // hidden file's name, so ".bashrc" stays whole.
        if (punto != std::u16string::npos && punto > 0)
            base.resize(punto);
    }
    if (directorio != nullptr)
        *directorio = copia(p.substr(0, largo));
    if (nombre != nullptr)
        *nombre = copia(base);
}

// Links are not resolved: "/a/./b//../c" becomes "/a/c" even if b is a link elsewhere.
WCHAR* qzardir_dame_path_largo_UNICODE(const WCHAR* ruta)
{
    if (ruta == nullptr)
        return nullptr;
    const std::u16string r(ruta);
    // A path not starting with "/" comes back unchanged, dots included.
    if (r.empty() || r[0] != u'/')
        return copia(r);
    std::vector<std::u16string> partes;
    for (size_t inicio = 1; inicio <= r.size();) {
        size_t fin = r.find(u'/', inicio);
        if (fin == std::u16string::npos)
            fin = r.size();
        const std::u16string parte = r.substr(inicio, fin - inicio);
        if (parte == u"..") {
            // At the root there is nothing to take away, so "/../a" gives "/a".
            if (!partes.empty())
                partes.pop_back();
        } else if (!parte.empty() && parte != u".") {
            partes.push_back(parte);
        }
        // When the last component ends at r.size(), this goes one past it and stops the loop.
        inicio = fin + 1;
    }
    std::u16string largo;
    for (const std::u16string& p : partes)
        largo += u"/" + p;
    return copia(largo.empty() ? u"/" : largo);
}
