#pragma once

#include <QString>

// The header of a theme page, from the first good answer.
struct RPSubjectHeadModel {
    QString imageUrlBig;
    QString detail;     // the description
    QString recommend;  // the slogan
    QString title;
    QString salesCounts;
};
