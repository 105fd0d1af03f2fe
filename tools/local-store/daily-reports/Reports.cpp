/*
 * Loads reports.json into a Reports object, reading the commenters first and then each report
 * through Reader, which checks the report's fields and drops products the catalogue no longer has.
 * A report id that appears twice, or a comment by a userId missing from the commenters, fails the
 * load; every failure is gathered, and load returns none once all reports have been read. The
 * reports are then stably sorted newest first. pages() turns each report into a web page: an
 * article's own sections, or one section per product of a product report. addPictures registers
 * the report pictures and commenter avatars with the picture shop.
 */
#include "daily-reports/Reports.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSize>

#include <algorithm>

#include "catalog/DataFile.h"
#include "media/PictureShop.h"

namespace {

// One day in milliseconds, 86,400,000; publishedAt counts a report's day back from the clock with
// it.
constexpr qint64 kDayMs = 24LL * 3600 * 1000;
constexpr qint64 kMinuteMs = 60LL * 1000;
const QSize headSize(750, 500);  // the screens show it two thirds as high as wide
const QSize avatarSize(80, 80);

// Reads reports.json's parts.
class Reader : public DataReader {
public:
    using DataReader::DataReader;

    // A product the catalogue has stopped selling drops out of the reports that featured it: reports
    // are written about the shelves, which change under them.
    std::optional<Reports::Product> reportProduct(const QJsonValue &item) const
    {
        // An article lists product ids; a product report lists products with the editor's words.
        const QJsonObject object = item.toObject();
        // A product report's entry is an object with its own fields, while an article's is a bare
        // id; for a bare id `object` is empty, so the fields read below fall back to their
        // defaults: an empty recommendation, "0.00" and "1".
        const qint64 id =
            item.isObject() ? object.value(QLatin1String("productId")).toInteger() : item.toInteger();
        const Catalog::Product *product = catalog().product(id);
        // A missing product gives none, and report() then skips the entry instead of failing.
        if (!product) return std::nullopt;
        return Reports::Product{*product, object.value(QLatin1String("recommend")).toString(),
                                object.value(QLatin1String("postPrice")).toString(QStringLiteral("0.00")),
                                object.value(QLatin1String("buyMax")).toString(QStringLiteral("1"))};
    }

    Reports::Report report(const QJsonObject &item)
    {
        Reports::Report report;
        report.dailyId = item.value(QLatin1String("dailyId")).toInteger();
        report.productReport = item.value(QLatin1String("type")).toInt() == 1;
        report.daysAgo = item.value(QLatin1String("daysAgo")).toInt();
        report.minutesBefore = item.value(QLatin1String("minutesBefore")).toInt();
        report.title = item.value(QLatin1String("title")).toString();
        report.adminName = item.value(QLatin1String("adminName")).toString();
        report.description = item.value(QLatin1String("description")).toString();
        report.content2 = item.value(QLatin1String("content2")).toString();
        report.praiseCount = item.value(QLatin1String("praiseCount")).toInt();
        // The array is kept so that the product-report check below counts the entries listed in
        // the file, not the ones the catalogue still had.
        const QJsonArray products = item.value(QLatin1String("products")).toArray();
        for (const QJsonValue &listed : products) {
            if (const auto product = reportProduct(listed)) report.products.push_back(*product);
        }
        for (const QJsonValue &value : item.value(QLatin1String("sections")).toArray()) {
            const QJsonObject section = value.toObject();
            // A section keeps its productId only while the catalogue has that product; otherwise
            // it stores 0, and renderPage shows no picture for it.
            const qint64 productId = section.value(QLatin1String("productId")).toInteger();
            report.sections.push_back({section.value(QLatin1String("heading")).toString(),
                                       section.value(QLatin1String("text")).toString(),
                                       catalog().product(productId) ? productId : 0});
        }
        // Comments are kept in file order; load checks afterwards that each comment's userId
        // belongs to a listed commenter.
        for (const QJsonValue &value : item.value(QLatin1String("comments")).toArray()) {
            const QJsonObject comment = value.toObject();
            report.comments.push_back({comment.value(QLatin1String("userId")).toInteger(),
                                       comment.value(QLatin1String("content")).toString()});
        }
        // These checks run after every field has been read, and the report is returned even when
        // one fails; load asks reader.failed() only after all reports are read.
        if (report.dailyId <= 0 || report.title.isEmpty() || report.daysAgo < 0 || report.minutesBefore < 0)
            fail(QStringLiteral("report %1 needs an id, a title and a day").arg(report.dailyId));
        if (!report.productReport && report.sections.empty())
            fail(QStringLiteral("article %1 needs sections").arg(report.dailyId));
        if (report.productReport && products.isEmpty())
            fail(QStringLiteral("product report %1 needs products").arg(report.dailyId));
        return report;
    }
};

// Turns <, >, & and " into HTML entities before the text goes into the page.
QString escaped(const QString &text) { return text.toHtmlEscaped(); }

}  // namespace

std::optional<Reports> Reports::load(const QString &path, const Catalog &catalog, QString *error)
{
    const std::optional<QJsonObject> data = readDataFile(path, error);
    if (!data) return std::nullopt;
    Reader reader(path, catalog, error);
    Reports reports;
    // Commenters are read before the reports so that each report's comments can be checked against
    // them inside the loop.
    for (const QJsonValue &value : data->value(QLatin1String("commenters")).toArray()) {
        const QJsonObject item = value.toObject();
        reports.m_commenters.push_back({item.value(QLatin1String("userId")).toInteger(),
                                        item.value(QLatin1String("userName")).toString()});
    }
    for (const QJsonValue &value : data->value(QLatin1String("reports")).toArray()) {
        Report report = reader.report(value.toObject());
        // The lookup runs before the report is added, so it only finds an earlier report with the
        // same id.
        if (reports.report(report.dailyId))
            reader.fail(QStringLiteral("report %1 twice").arg(report.dailyId));
        for (const Comment &comment : report.comments) {
            if (!reports.commenter(comment.userId))
                reader.fail(
                    QStringLiteral("no commenter %1 for report %2").arg(comment.userId).arg(report.dailyId));
        }
        reports.m_reports.push_back(std::move(report));
    }
    if (reader.failed()) return std::nullopt;
    // An empty reports list is a failure in its own right, written straight into *error.
    if (reports.m_reports.empty()) {
        *error = QStringLiteral("%1: no reports").arg(path);
        return std::nullopt;
    }
    // At clock 0, publishedAt is minus the report's age. For example, 0 days and 30 minutes gives
    // -1,800,000, and 1 day and 0 minutes gives -86,400,000, so the first sorts ahead. The order
    // is the same at any clock, and the stable sort keeps file order for equal ages.
    std::stable_sort(reports.m_reports.begin(), reports.m_reports.end(),
                     [](const Report &a, const Report &b) { return publishedAt(a, 0) > publishedAt(b, 0); });
    return reports;
}

// A linear search by id; returns null when no report has that id.
const Reports::Report *Reports::report(qint64 dailyId) const
{
    const auto found = std::find_if(m_reports.begin(), m_reports.end(),
                                    [dailyId](const Report &report) { return report.dailyId == dailyId; });
    return found == m_reports.end() ? nullptr : &*found;
}

const Reports::Commenter *Reports::commenter(qint64 userId) const
{
    const auto found =
        std::find_if(m_commenters.begin(), m_commenters.end(),
                     [userId](const Commenter &commenter) { return commenter.userId == userId; });
    return found == m_commenters.end() ? nullptr : &*found;
}

// For example, nowMs 1,000,000,000,000 with daysAgo 2 and minutesBefore 90 gives 1,000,000,000,000
// − 172,800,000 − 5,400,000 = 999,821,800,000. The int fields are widened to qint64 by the
// constants they are multiplied by.
qint64 Reports::publishedAt(const Report &report, qint64 nowMs)
{
    return nowMs - report.daysAgo * kDayMs - report.minutesBefore * kMinuteMs;
}

QString Reports::pictureFile(const Report &report)
{
    // For example, dailyId 7 gives "report-7.jpg", the same name addPictures registers with the
    // shop.
    return QStringLiteral("report-%1.jpg").arg(report.dailyId);
}

QString Reports::avatarFile(qint64 userId) { return QStringLiteral("avatar-%1.png").arg(userId); }

QString Reports::pageName(const Report &report) { return QStringLiteral("report-%1").arg(report.dailyId); }

QHash<QString, QByteArray> Reports::pages() const
{
    QHash<QString, QByteArray> pages;
    // Keys are the page name plus ".html"; for example, report 7's page is "report-7.html".
    for (const Report &report : m_reports)
        pages.insert(pageName(report) + QLatin1String(".html"), page(report));
    return pages;
}

// A report made of products reads on the web as its description and a section per product.
QByteArray Reports::page(const Report &report)
{
    // An article is rendered from content2 and its own sections, as they were read.
    if (!report.productReport) return renderPage(report, report.content2, report.sections);
    std::vector<Section> sections;
    for (const Product &product : report.products) {
        // A product section's heading is the product title and its text is the recommendation
        // followed by the market price. Because load kept only products the catalogue has, each of
        // these sections gets a picture.
        sections.push_back({product.product.title,
                            QStringLiteral("%1 ￥%2").arg(product.recommend, product.product.marketPrice),
                            product.product.productId});
    }
    return renderPage(report, report.content2, sections);
}

// The page is as high as its text: the article screen measures it and lays it into its list, which
// scrolls it, so the page itself never scrolls (nor keeps room for a scroll bar while it is measured).
QByteArray Reports::renderPage(const Report &report, const QString &introduction,
                               const std::vector<Section> &sections)
{
    // The three-argument arg() fills %1, %2 and %3 in one pass, so a "%2" inside an escaped title
    // stays as it is rather than being replaced again.
    QString html =
        QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<title>%1</title>\n<style>\n"
            "  html { overflow: hidden; }\n"
            "  body { margin: 0; padding: 12px 16px 4px; font-family: \"Noto Sans CJK SC\", sans-serif;"
            " background: #ffffff; color: #333333; }\n"
            "  .lead { color: #aaaaaa; font-size: 13px; margin: 0 0 12px; }\n"
            "  h2 { font-size: 17px; margin: 16px 0 6px; border-left: 4px solid #ffde00; padding-left: 8px; "
            "}\n"
            "  p { font-size: 15px; line-height: 1.7; margin: 0 0 8px; }\n"
            "  img { display: block; width: 60%; margin: 8px auto; border-radius: 4px; }\n"
            "</style>\n</head>\n<body>\n<p class=\"lead\">%2 · %3</p>\n")
            .arg(escaped(report.title), escaped(report.adminName), escaped(report.description));
    // An empty introduction adds no paragraph.
    if (!introduction.isEmpty()) html += QStringLiteral("<p>%1</p>\n").arg(escaped(introduction));
    for (const Section &section : sections) {
        html +=
            QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n").arg(escaped(section.heading), escaped(section.text));
        // A picture follows only a section whose product the catalogue has; productId 0 means no
        // picture.
        if (section.productId != 0)
            html += QStringLiteral("<img src=\"/images/product-%1.jpg\" alt=\"\">\n").arg(section.productId);
    }
    html += QStringLiteral("</body>\n</html>\n");
    // Encoded as UTF-8, matching the page's meta charset.
    return html.toUtf8();
}

void Reports::addPictures(PictureShop &shop) const
{
    // The report rows write the title over the picture themselves.
    for (const Report &report : m_reports) shop.add(pictureFile(report), headSize, QString());
    // Each avatar is captioned with the first UTF-16 code unit of the commenter's name; an empty
    // name gives an empty caption.
    for (const Commenter &commenter : m_commenters)
        shop.add(avatarFile(commenter.userId), avatarSize, commenter.userName.left(1));
}
