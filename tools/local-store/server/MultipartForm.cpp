/*
 * Splits a multipart/form-data body at its boundary delimiter, reads each part's
 * Content-Disposition and Content-Type lines, and files the part as an upload when its disposition
 * has filename=, or otherwise as a text field. Any break in the expected layout fails the whole
 * parse, so no partial form comes back.
 */
#include "server/MultipartForm.h"

#include <QList>

namespace {

// The value of `key` in a header's parameters (`; name="x"`), unquoted; empty when absent.
QByteArray headerParameter(const QByteArray &header, const QByteArray &key)
{
    for (QByteArray part : header.split(';')) {
        part = part.trimmed();
        const qsizetype equals = part.indexOf('=');
        // The first piece, such as "form-data", has no '=' and is skipped; the key is compared
        // lower-cased, so callers pass it in lower case.
        if (equals < 0 || part.left(equals).trimmed().toLower() != key) continue;
        QByteArray value = part.mid(equals + 1).trimmed();
        // Quotes are stripped only when both ends have one: name="title" gives title.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

struct Part {
    QByteArray disposition;
    QByteArray contentType;
    QByteArray data;
};

std::optional<Part> readPart(const QByteArray &raw)
{
    // A part without a blank line after its headers fails the form.
    const qsizetype headerEnd = raw.indexOf("\r\n\r\n");
    if (headerEnd < 0) return std::nullopt;
    Part part;
    // Splitting on LF leaves the CR on each line, which trimmed() then removes.
    for (const QByteArray &line : raw.left(headerEnd).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-disposition") part.disposition = value;
        if (name == "content-type") part.contentType = value;
    }
    part.data = raw.mid(headerEnd + 4);
    return part;
}

}  // namespace

std::optional<MultipartForm> MultipartForm::parse(const QByteArray &contentType, const QByteArray &body)
{
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data")) return std::nullopt;
    const QByteArray boundary = headerParameter(contentType, "boundary");
    if (boundary.isEmpty()) return std::nullopt;
    const QByteArray delimiter = "--" + boundary;
    if (!body.startsWith(delimiter)) return std::nullopt;

    MultipartForm form;
    qsizetype at = delimiter.size();
    while (true) {
        // After each delimiter, "--" ends the form and CR LF starts a part; anything else fails
        // the form.
        if (body.mid(at, 2) == "--") return form;  // the closing delimiter
        if (body.mid(at, 2) != "\r\n") return std::nullopt;
        // The part ends at the CR LF before the next delimiter; that CR LF belongs to the
        // delimiter, so the data keeps no trailing line break.
        const qsizetype next = body.indexOf("\r\n" + delimiter, at + 2);
        if (next < 0) return std::nullopt;
        const std::optional<Part> part = readPart(body.mid(at + 2, next - at - 2));
        if (!part) return std::nullopt;
        const QString name = QString::fromUtf8(headerParameter(part->disposition, "name"));
        const QByteArray fileName = headerParameter(part->disposition, "filename");
        if (part->disposition.contains("filename=")) {
            form.files.push_back({name, QString::fromUtf8(fileName), part->contentType, part->data});
        } else {
            // Fields are inserted by name, so when a name repeats, the last part sent wins.
            form.fields.insert(name, QString::fromUtf8(part->data));
        }
        // Steps past the CR LF and the delimiter, to read what follows that delimiter.
        at = next + 2 + delimiter.size();
    }
}
