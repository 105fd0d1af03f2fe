/*
 * Describes, as data, the pictures to be produced: each Artwork carries a name, a size in points,
 * a glyph and its ink colour, and may also carry a background, corner radius, caption text,
 * subtitle, file type and pointer offset. A few helpers fill these fields by style: icon sets the
 * four common ones, and onDisc, onCard, caption, placeholder and splash start from icon and add a
 * background and shape, while pointingRight adjusts an entry already built. makeCatalog strings
 * the helpers together into one fixed list grouped by screen, and artworkCatalog builds that list
 * once and hands the same vector to every caller.
 */
#include "Artwork.h"

namespace {

// Colours reused across many entries; colours needed by only a handful, such as several share
// targets' backgrounds, are written inline in makeCatalog instead.
const QColor kYellow("#ffde00");
const QColor kDark("#333333");
const QColor kGrey("#aaaaaa");
const QColor kLight("#dddddd");
const QColor kPale("#f3f3f3");
const QColor kRed("#f84e4e");
const QColor kWhite("#ffffff");
const QColor kBlue("#1aa0e8");
const QColor kGreen("#3cb034");

// Sets only the four fields every entry needs and leaves the rest at Artwork's defaults; every
// other helper starts from this, so a field added to Artwork keeps its default everywhere unless a
// helper sets it.
Artwork icon(const QString &name, QSizeF points, Glyph glyph, const QColor &ink)
{
    Artwork art;
    art.name = name;
    art.points = points;
    art.glyph = glyph;
    art.ink = ink;
    return art;
}

// Ink is white unless passed, as the red heart of 收藏 and the dark glyphs of the selected tabs pass
// theirs; with Glyph::None, as 小商品标题底部 and 点赞背景 use it, the entry is the disc background alone.
Artwork onDisc(const QString &name, QSizeF points, const QColor &disc, Glyph glyph,
               const QColor &ink = kWhite)
{
    Artwork art = icon(name, points, glyph, ink);
    art.background = disc;
    // Caption entries that pass this same -1 as their radius get the same shape as onDisc's
    // backgrounds.
    art.radius = -1;
    return art;
}

// A white card with a coloured mark: row and button backgrounds.
Artwork onCard(const QString &name, QSizeF points, Glyph glyph, const QColor &ink)
{
    // Unlike onDisc the ink has no default and the background is always white; the glyph chooses
    // the mark, such as LeftBar, BottomStripe or Frame in the catalog.
    Artwork art = icon(name, points, glyph, ink);
    art.background = kWhite;
    art.radius = 3;
    return art;
}

// A caption on a background: badges, buttons, placeholders and one-character icons.
Artwork caption(const QString &name, QSizeF points, const QColor &background, double radius,
                const QString &text, const QColor &ink, const QString &type = QStringLiteral("png"))
{
    // Glyph::Caption is what makes `text` the mark and the ink colours it; the radius is taken as
    // given, so 0, positive numbers and the disc's -1 all appear among the entries.
    Artwork art = icon(name, points, Glyph::Caption, ink);
    art.background = background;
    art.radius = radius;
    art.text = text;
    // File type defaults to png; in the catalog only 7, cell-loading and bigloading pass jpg.
    art.type = type;
    return art;
}

// The personal centre's hint lies over the edit button's left edge: its pointer, not its caption, does.
Artwork pointingRight(Artwork art, double pointer)
{
    // Takes a finished entry by value and changes nothing but pointerRight, so it can wrap the
    // result of any helper; in the catalog only the prompt caption uses it, with 10.
    art.pointerRight = pointer;
    return art;
}

Artwork placeholder(const QString &name, QSizeF points, const QString &type = QStringLiteral("png"))
{
    // Every placeholder is the same pale background with square corners and the light caption 如梵,
    // so entries made here differ only in name, size and file type.
    return caption(name, points, kPale, 0, QStringLiteral("如梵"), kLight, type);
}

Artwork splash(const QString &name, QSizeF points)
{
    // Keeps Artwork's default radius and adds a subtitle under the main text; it alone sets
    // alsoAtOnePixelAPoint, so the two start pictures, and nothing else, carry that flag.
    Artwork art = icon(name, points, Glyph::Splash, kDark);
    art.background = kYellow;
    art.text = QStringLiteral("如梵百货");
    art.subtitle = QStringLiteral("学生党必备省钱利器");
    art.alsoAtOnePixelAPoint = true;
    return art;
}

// Builds the entries in the order written, grouped by screen under the comment lines; names are
// taken exactly as written, unusual spellings such as 960Statrt and 点击右边- included.
std::vector<Artwork> makeCatalog()
{
    // The six tab images share this one 25 by 25 size: each tab comes as a grey glyph and a
    // selected variant, the same glyph in dark ink on a yellow disc.
    const QSizeF tab(25, 25);
    // A single full-width hyphen, code point U+FF0D, rather than an ASCII hyphen; the names ending
    // in nomal join it between their two halves, so those names carry that character.
    const QString fullWidthHyphen(QChar(0xFF0D));
    // Several looks repeat under different names, for instance 未登录-头像 and loginImage are both
    // light discs with a person, and 选中 and paySec are both red tick discs at different sizes;
    // each name is still its own entry. Sizes may be fractional, as 更多小箭头 at 4.5 by 8 shows.
    return {
        // Start pictures and the tab bar.
        splash(QStringLiteral("480Start"), {320, 480}),
        splash(QStringLiteral("960Statrt"), {375, 667}),
        icon(QStringLiteral("tab首页"), tab, Glyph::House, kGrey),
        onDisc(QStringLiteral("tab首页选中"), tab, kYellow, Glyph::House, kDark),
        icon(QStringLiteral("tab日报"), tab, Glyph::Page, kGrey),
        onDisc(QStringLiteral("tab日报选中"), tab, kYellow, Glyph::Page, kDark),
        icon(QStringLiteral("tab我的"), tab, Glyph::Person, kGrey),
        onDisc(QStringLiteral("tab我的选中"), tab, kYellow, Glyph::Person, kDark),

        // Bars and navigation.
        icon(QStringLiteral("返回2"), {24, 24}, Glyph::ChevronLeft, kDark),
        icon(QStringLiteral("fanhui-highlight"), {24, 24}, Glyph::ChevronLeft, kGrey),
        caption(QStringLiteral("如梵百货6"), {120, 25}, Qt::transparent, 0, QStringLiteral("如梵百货"),
                kDark),
        icon(QStringLiteral("搜索new2"), {22, 22}, Glyph::Magnifier, kDark),
        icon(QStringLiteral("搜索页面放大镜"), {15, 15}, Glyph::Magnifier, kGrey),
        icon(QStringLiteral("购物车new"), {25, 25}, Glyph::Cart, kDark),
        icon(QStringLiteral("倒计时购物车3"), {22, 22}, Glyph::Cart, kDark),
        icon(QStringLiteral("购物车小图标"), {12, 12}, Glyph::Cart, kGrey),
        caption(QStringLiteral("帮助"), {20, 20}, kDark, -1, QStringLiteral("?"), kWhite),
        onDisc(QStringLiteral("商品转发"), {30, 30}, QColor(0, 0, 0, 90), Glyph::Share),
        onDisc(QStringLiteral("没收藏"), {30, 30}, QColor(0, 0, 0, 90), Glyph::HeartOutline),
        onDisc(QStringLiteral("收藏"), {30, 30}, QColor(0, 0, 0, 90), Glyph::Heart, kRed),

        // Shared small pictures.
        icon(QStringLiteral("灰星"), {20, 20}, Glyph::Star, kLight),
        icon(QStringLiteral("红星"), {20, 20}, Glyph::Star, kRed),
        icon(QStringLiteral("lock"), {60, 60}, Glyph::Lock, kGrey),
        icon(QStringLiteral("home小三角"), {13, 7}, Glyph::TriangleUp, kWhite),
        icon(QStringLiteral("小箭头2"), {9, 15}, Glyph::ChevronRight, kGrey),
        icon(QStringLiteral("更多小箭头"), {4.5, 8}, Glyph::ChevronRight, kGrey),
        icon(QStringLiteral("小商品返回"), {20, 20}, Glyph::ChevronRight, kGrey),
        icon(QStringLiteral("jinru"), {8, 14}, Glyph::ChevronRight, kGrey),
        icon(QStringLiteral("下拉"), {11, 6}, Glyph::ChevronDown, kGrey),
        icon(QStringLiteral("更多"), {15, 4}, Glyph::Dots, kGrey),
        icon(QStringLiteral("白底框小箭头"), {6, 12}, Glyph::TriangleRight, kWhite),
        icon(QStringLiteral("黄底框小箭头"), {6, 12}, Glyph::TriangleLeft, kYellow),
        icon(QStringLiteral("jianbian"), {375, 30}, Glyph::Gradient, QColor(0, 0, 0, 150)),
        icon(QStringLiteral("小圆点"), {16, 16}, Glyph::Dot, kRed),
        onDisc(QStringLiteral("小商品标题底部"), {20, 20}, kYellow, Glyph::None),

        // Placeholders and empty states.
        placeholder(QStringLiteral("双排未加载"), {170, 170}),
        placeholder(QStringLiteral("home未加载"), {170, 170}),
        placeholder(QStringLiteral("未加载-狗头"), {100, 100}),
        placeholder(QStringLiteral("baseDog"), {200, 200}),
        placeholder(QStringLiteral("baseDoge"), {100, 100}),
        placeholder(QStringLiteral("7"), {80, 80}, QStringLiteral("jpg")),
        placeholder(QStringLiteral("cell-loading"), {80, 80}, QStringLiteral("jpg")),
        caption(QStringLiteral("bigloading"), {375, 200}, kPale, 0, QStringLiteral("加载中"), kLight,
                QStringLiteral("jpg")),
        caption(QStringLiteral("请稍等"), {375, 375}, kPale, 0, QStringLiteral("请稍等"), kLight),
        onDisc(QStringLiteral("未登录-头像"), {80, 80}, kLight, Glyph::Person),
        onDisc(QStringLiteral("loginImage"), {80, 80}, kLight, Glyph::Person),
        onDisc(QStringLiteral("doge"), {40, 40}, kLight, Glyph::Person),
        caption(QStringLiteral("logoDoge"), {60, 60}, kYellow, 12, QStringLiteral("如梵"), kDark),
        caption(QStringLiteral("没有相关订单"), {150, 150}, Qt::transparent, 0,
                QStringLiteral("没有相关订单"), kGrey),
        caption(QStringLiteral("随便逛逛"), {200, 200}, Qt::transparent, 0, QStringLiteral("随便逛逛"),
                kGrey),
        pointingRight(caption(QStringLiteral("prompt"), {155, 24}, kPale, 12,
                              QStringLiteral("点这里编辑个人资料"), kGrey),
                      10),
        caption(QStringLiteral("付款成功-"), {200, 200}, Qt::transparent, 0, QStringLiteral("付款成功"),
                kRed),

        // Product pictures' marks and badges.
        caption(QStringLiteral("已抢光2"), {100, 100}, QColor(0, 0, 0, 110), 0, QStringLiteral("已抢光"),
                kWhite),
        caption(QStringLiteral("x已抢光"), {375, 200}, QColor(0, 0, 0, 110), 0, QStringLiteral("已抢光"),
                kWhite),
        caption(QStringLiteral("home更多5"), {100, 100}, kPale, 0, QStringLiteral("查看全部"), kGrey),
        caption(QStringLiteral("已添加-"), {60, 30}, kRed, 4, QStringLiteral("已添加"), kWhite),
        caption(QStringLiteral("包邮"), {80, 30}, kRed, 15, QStringLiteral("包邮"), kWhite),
        onCard(QStringLiteral("分类选中"), {90, 44}, Glyph::LeftBar, kYellow),
        caption(QStringLiteral("立即购买"), {88, 35}, kRed, 4, QStringLiteral("立即购买"), kWhite),
        onDisc(QStringLiteral("点赞背景"), {60, 32}, QColor(0, 0, 0, 110), Glyph::None),
        icon(QStringLiteral("点赞未选中"), {16, 16}, Glyph::HeartOutline, kWhite),
        icon(QStringLiteral("heart"), {16, 16}, Glyph::Heart, kRed),
        icon(QStringLiteral("点赞-未选中"), {22, 22}, Glyph::HeartOutline, kGrey),
        icon(QStringLiteral("点赞-选中"), {22, 22}, Glyph::Heart, kRed),
        icon(QStringLiteral("转发"), {22, 22}, Glyph::Share, kGrey),
        icon(QStringLiteral("日报的消息"), {22, 22}, Glyph::Bubble, kGrey),
        icon(QStringLiteral("日报评论"), {13.5, 12.5}, Glyph::Bubble, kYellow),
        icon(QStringLiteral("1.1.4_3评论"), {20, 20}, Glyph::Bubble, kYellow),

        // Share targets and outside accounts.
        caption(QStringLiteral("x-QQ"), {50, 50}, kBlue, -1, QStringLiteral("QQ"), kWhite),
        caption(QStringLiteral("x-QQ空间"), {50, 50}, QColor("#f5b400"), -1, QStringLiteral("空间"), kWhite),
        caption(QStringLiteral("x-微博"), {50, 50}, QColor("#e6162d"), -1, QStringLiteral("微博"), kWhite),
        caption(QStringLiteral("x-微信"), {50, 50}, kGreen, -1, QStringLiteral("微信"), kWhite),
        caption(QStringLiteral("x-朋友圈"), {50, 50}, QColor("#2db7a4"), -1, QStringLiteral("朋友圈"),
                kWhite),
        caption(QStringLiteral("x-复制"), {50, 50}, kGrey, -1, QStringLiteral("复制"), kWhite),
        caption(QStringLiteral("weibo") + fullWidthHyphen + QStringLiteral("nomal"), {50, 50},
                QColor("#e6162d"), -1, QStringLiteral("微博"), kWhite),
        caption(QStringLiteral("weixinyuan") + fullWidthHyphen + QStringLiteral("nomal"), {50, 50}, kGreen,
                -1, QStringLiteral("微信"), kWhite),
        caption(QStringLiteral("qq") + fullWidthHyphen + QStringLiteral("nomal"), {50, 50}, kBlue, -1,
                QStringLiteral("QQ"), kWhite),

        // Login and personal centre.
        icon(QStringLiteral("用户"), {13, 18}, Glyph::Person, kGrey),
        icon(QStringLiteral("密码"), {13, 18}, Glyph::Lock, kGrey),
        icon(QStringLiteral("closeEye"), {35, 20}, Glyph::EyeClosed, kGrey),
        icon(QStringLiteral("openEye"), {35, 20}, Glyph::Eye, kDark),
        icon(QStringLiteral("有消息"), {40, 40}, Glyph::EnvelopeDot, kDark),
        icon(QStringLiteral("info消息"), {40, 40}, Glyph::Envelope, kDark),
        caption(QStringLiteral("编辑"), {40, 40}, Qt::transparent, 0, QStringLiteral("编辑"), kDark),
        caption(QStringLiteral("我的购物车"), {24, 24}, kRed, -1, QStringLiteral("车"), kWhite),
        caption(QStringLiteral("我的收藏"), {24, 24}, QColor("#f5b400"), -1, QStringLiteral("藏"), kWhite),
        caption(QStringLiteral("联系客服"), {24, 24}, kBlue, -1, QStringLiteral("客"), kWhite),
        caption(QStringLiteral("设置"), {24, 24}, kGrey, -1, QStringLiteral("设"), kWhite),
        caption(QStringLiteral("myInfo待付款"), {25, 25}, Qt::transparent, 0, QStringLiteral("付"), kDark),
        caption(QStringLiteral("myInfo待收货"), {25, 25}, Qt::transparent, 0, QStringLiteral("收"), kDark),
        caption(QStringLiteral("myInfo待评价"), {25, 25}, Qt::transparent, 0, QStringLiteral("评"), kDark),
        caption(QStringLiteral("myInfo售后"), {25, 25}, Qt::transparent, 0, QStringLiteral("售"), kDark),
        caption(QStringLiteral("给好评"), {17, 17}, kRed, -1, QStringLiteral("好"), kWhite),
        caption(QStringLiteral("推荐"), {17, 17}, QColor("#f5b400"), -1, QStringLiteral("荐"), kWhite),
        caption(QStringLiteral("意见"), {16, 19}, kBlue, 3, QStringLiteral("意"), kWhite),
        caption(QStringLiteral("关于"), {17, 17}, kGrey, -1, QStringLiteral("关"), kWhite),

        // Cart, order confirmation and payment.
        icon(QStringLiteral("删除"), {21, 21}, Glyph::CrossDisc, kGrey),
        icon(QStringLiteral("未选中"), {21, 21}, Glyph::Ring, kGrey),
        icon(QStringLiteral("选中"), {21, 21}, Glyph::TickDisc, kRed),
        icon(QStringLiteral("点击右边-"), {22, 22}, Glyph::PlusBox, kDark),
        icon(QStringLiteral("点击左边"), {22, 22}, Glyph::MinusBox, kDark),
        icon(QStringLiteral("左边不能再减"), {22, 22}, Glyph::MinusBox, kLight),
        onCard(QStringLiteral("顶部卡片"), {355, 92}, Glyph::BottomStripe, kYellow),
        onCard(QStringLiteral("未设置底"), {355, 50}, Glyph::BottomStripe, kYellow),
        icon(QStringLiteral("个人"), {16, 15}, Glyph::Person, kDark),
        icon(QStringLiteral("手机"), {16, 15}, Glyph::Phone, kDark),
        icon(QStringLiteral("pointer"), {12, 15}, Glyph::Pin, kRed),
        icon(QStringLiteral("加"), {14, 14}, Glyph::Plus, kRed),
        icon(QStringLiteral("tianjia"), {20, 20}, Glyph::PlusBox, kRed),
        icon(QStringLiteral("shouhuo"), {20, 20}, Glyph::Pin, kRed),
        caption(QStringLiteral("支付宝new"), {20, 20}, kBlue, 4, QStringLiteral("支"), kWhite),
        caption(QStringLiteral("微信new"), {20, 20}, kGreen, 4, QStringLiteral("微"), kWhite),
        caption(QStringLiteral("zhifubao"), {30, 30}, kBlue, 6, QStringLiteral("支"), kWhite),
        caption(QStringLiteral("weixin"), {30, 30}, kGreen, 6, QStringLiteral("微"), kWhite),
        caption(QStringLiteral("weixinpay"), {30, 30}, kGreen, 6, QStringLiteral("微"), kWhite),
        icon(QStringLiteral("yuan") + fullWidthHyphen + QStringLiteral("nomal"), {18, 18}, Glyph::Ring,
             kGrey),
        icon(QStringLiteral("paySec"), {18, 18}, Glyph::TickDisc, kRed),

        // Orders and after-sale.
        icon(QStringLiteral("wuliu"), {12, 12}, Glyph::Dot, kRed),
        caption(QStringLiteral("1待收货"), {14, 14}, kRed, 3, QStringLiteral("单"), kWhite),
        icon(QStringLiteral("时间小图标"), {11, 11}, Glyph::Clock, kGrey),
        caption(QStringLiteral("活动规则"), {11, 11}, kGrey, -1, QStringLiteral("!"), kWhite),
        icon(QStringLiteral("lose删除"), {16, 16}, Glyph::Trash, kGrey),
        icon(QStringLiteral("添加图片"), {80, 80}, Glyph::DashedBox, kGrey),
        icon(QStringLiteral("上传凭证-"), {80, 80}, Glyph::DashedBox, kGrey),
        icon(QStringLiteral("xuxian"), {70, 70}, Glyph::DashedBox, kLight),
        caption(QStringLiteral("已收到货"), {17, 17}, kGreen, -1, QStringLiteral("收"), kWhite),
        caption(QStringLiteral("未收到货"), {17, 17}, kRed, -1, QStringLiteral("未"), kWhite),
        onCard(QStringLiteral("未选中框"), {95, 29}, Glyph::Frame, kLight),
        onCard(QStringLiteral("选中框"), {95, 29}, Glyph::Frame, kRed),
        icon(QStringLiteral("撤销申请"), {20, 20}, Glyph::CrossDisc, kGrey),
        icon(QStringLiteral("留言"), {20, 20}, Glyph::Bubble, kGrey),
    };
}

}  // namespace

const std::vector<Artwork> &artworkCatalog()
{
    // Built by makeCatalog on the first call only; C++ initialises a function-local static once
    // even when first calls race, and every later call returns a reference to the same vector,
    // which lives until the program ends.
    static const std::vector<Artwork> catalog = makeCatalog();
    return catalog;
}
