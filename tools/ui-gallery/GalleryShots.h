#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// One picture of the gallery: a view built over fakes and brought into one state.
struct GalleryShot {
    QString name;
    QString state;
    // Builds the view (its owner is the caller) at the width it is shown in.
    std::function<QWidget*()> make;
};

const std::vector<GalleryShot>& galleryShots();
// The popover's dashboard, rows and cards.
void addPopoverShots(std::vector<GalleryShot>& shots);
// Every row and card of the dashboard at once (flags on).
struct UsageDashboardData galleryFullestDashboard();
// The whole popover in its states.
void addPopoverRootShots(std::vector<GalleryShot>& shots);
// Builds, lays out and renders the shot at n device pixels per point.
QImage renderShot(const GalleryShot& shot, int n);
