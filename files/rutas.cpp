// Path syntax under the two rule sets.
#include "files/rutas.h"

#include "platform/qzardir.h"
#include "platform/qzarstr.h"

namespace vk::rutas {

namespace {

bool empieza_por(std::u16string_view texto, std::u16string_view inicio)
{
    return texto.substr(0, inicio.size()) == inicio;
}

bool es_letra(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

bool existe_directorio(std::u16string_view ruta)
{
    return qzdir_existe_directorio_UNICODE(std::u16string(ruta).c_str()) == CIERTO;
}

bool iguales_sin_mayusculas(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() && widestr_nousar_iguales_may_o_min_n(a.data(), b.data(), a.size()) == CIERTO;
}

std::u16string_view extension(std::u16string_view nombre)
{
    const size_t punto = nombre.rfind(u'.');
    return punto == std::u16string_view::npos ? std::u16string_view{} : nombre.substr(punto);
}

std::u16string Reglas::une(std::u16string_view base, std::u16string_view nombre) const
{
    std::u16string unida(base);
    if (sistema_ == Sistema::windows || unida.empty() || unida.back() != u'/')
        unida.push_back(separador());
    if (sistema_ == Sistema::posix && !nombre.empty() && nombre.front() == u'/')
        nombre.remove_prefix(1);
    unida.append(nombre);
    return unida;
}

bool Reglas::es_unc(std::u16string_view ruta) const
{
    return sistema_ == Sistema::windows && empieza_por(ruta, u"\\\\");
}

bool Reglas::es_absoluta(std::u16string_view ruta) const
{
    if (sistema_ == Sistema::posix)
        return !ruta.empty() && ruta.front() == u'/';
    return es_unc(ruta) || (ruta.size() >= 3 && es_letra(ruta[0]) && ruta[1] == u':' && es_separador(ruta[2]));
}

bool Reglas::es_raiz(std::u16string_view ruta) const
{
    if (sistema_ == Sistema::posix)
        return ruta == u"/";
    return (ruta.size() == 2 || (ruta.size() == 3 && es_separador(ruta[2]))) && es_letra(ruta[0]) && ruta[1] == u':';
}

std::u16string_view Reglas::sin_separador_final(std::u16string_view ruta) const
{
    if (sistema_ == Sistema::posix) {
        if (ruta.size() > 1 && ruta.back() == u'/')
            ruta.remove_suffix(1);
        return ruta;
    }
    if (!ruta.empty() && ruta.back() == u'\\')
        ruta.remove_suffix(1);
    if (!ruta.empty() && ruta.back() == u'/')
        ruta.remove_suffix(1);
    return ruta;
}

std::u16string_view Reglas::sin_separadores_iniciales(std::u16string_view ruta) const
{
    if (sistema_ == Sistema::windows && !ruta.empty() && ruta.front() == u'\\')
        ruta.remove_prefix(1);
    if (!ruta.empty() && ruta.front() == u'/')
        ruta.remove_prefix(1);
    return ruta;
}

Coincidencia Reglas::compara(std::u16string_view a, std::u16string_view b) const
{
    if (a == b)
        return Coincidencia::exacta;
    if (!iguales_sin_mayusculas(a, b))
        return Coincidencia::distinta;
    return sistema_ == Sistema::windows ? Coincidencia::exacta : Coincidencia::mayusculas;
}

bool Reglas::misma_ruta(std::u16string_view a, std::u16string_view b, Existe existe) const
{
    switch (compara(a, b)) {
    case Coincidencia::exacta: return true;
    case Coincidencia::mayusculas: return existe == nullptr || !(existe(a) && existe(b));
    case Coincidencia::distinta: return false;
    }
    return false;
}

bool Reglas::es_prefijo(std::u16string_view prefijo, std::u16string_view ruta, Existe existe) const
{
    if (prefijo.empty() || prefijo.size() > ruta.size())
        return false;
    const bool en_frontera =
        ruta.size() == prefijo.size() || es_separador(prefijo.back()) || es_separador(ruta[prefijo.size()]);
    return en_frontera && misma_ruta(prefijo, ruta.substr(0, prefijo.size()), existe);
}

bool Reglas::es_completa(std::u16string_view ruta) const
{
    if (sistema_ == Sistema::posix)
        return es_absoluta(ruta);
    return ruta.find(u':') != std::u16string_view::npos || ruta.find(u"\\\\") != std::u16string_view::npos;
}

std::u16string Reglas::disco_de_programa(std::u16string_view ruta_programa) const
{
    if (sistema_ == Sistema::posix)
        return u"/";
    return std::u16string(ruta_programa.substr(0, 2));
}

} // namespace vk::rutas
