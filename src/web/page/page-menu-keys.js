// The menu bar by the keyboard, as on the desktop: F10 takes the focus to the
// bar (not while a message box is shown); the arrows move along the bar and
// through the menus, opening and leaving submenus; Home and End go to the
// first and last item; Enter and Space choose; Escape closes a menu or leaves
// the bar; Tab closes the menus and moves on.
"use strict";

(() => {
    const Depletion = (globalThis.Depletion ??= {});
    const {
        element: menubar,
        topItems,
        submenuOf,
        itemsOf,
        openMenu,
        closeMenu,
        closeAll,
        setRovingFocus,
    } = Depletion.menuBar;
    const expanded = (item) => item.getAttribute("aria-expanded") === "true";
    // The bar's items on the screen (a narrow screen hides "表示").
    const shownTopItems = () => topItems.filter((item) => item.getClientRects().length > 0);

    // Where a key was pressed: the item, whether it is on the bar, the items
    // it moves among and the item whose menu holds it (none on the bar).
    function placeOf(item) {
        const topLevel = topItems.includes(item);
        const menu = item.closest('[role="menu"]');
        const siblings = topLevel ? shownTopItems() : itemsOf(menu);
        const parentItem = menu ? document.getElementById(menu.getAttribute("aria-labelledby")) : null;
        return { item, topLevel, siblings, index: siblings.indexOf(item), parentItem };
    }

    // To the item `delta` along, round; on the bar, a menu that was open opens
    // at the new item.
    function move(place, delta) {
        const { siblings } = place;
        const next = siblings[(place.index + delta + siblings.length) % siblings.length];
        if (place.topLevel) {
            const wasOpen = topItems.some(expanded);
            closeAll();
            setRovingFocus(next);
            if (wasOpen && submenuOf(next)) openMenu(next, true);
        } else {
            next.focus();
        }
    }

    // Out of a menu to the item of the bar `delta` from `top`, its menu open.
    function moveAlongBar(top, delta) {
        const bar = shownTopItems();
        const i = bar.indexOf(top);
        closeAll();
        const next = bar[(i + delta + bar.length) % bar.length];
        setRovingFocus(next);
        if (submenuOf(next)) openMenu(next, true);
    }

    // Each key's action; false for a key the browser should have as well.
    const keys = {
        ArrowRight(place) {
            if (!place.topLevel && submenuOf(place.item)) openMenu(place.item, true);
            else if (place.topLevel) move(place, 1);
            else moveAlongBar(topItems.find(expanded) || topItems[0], 1);
        },
        ArrowLeft(place) {
            const { parentItem } = place;
            if (place.topLevel) move(place, -1);
            else if (parentItem && !topItems.includes(parentItem)) {
                closeMenu(parentItem);
                parentItem.focus();
            } else moveAlongBar(parentItem, -1);
        },
        ArrowDown(place) {
            if (!place.topLevel) move(place, 1);
            else if (submenuOf(place.item)) openMenu(place.item, true);
        },
        ArrowUp(place) {
            if (!place.topLevel) move(place, -1);
            else if (submenuOf(place.item)) {
                openMenu(place.item, false);
                const items = itemsOf(submenuOf(place.item));
                items[items.length - 1].focus();
            }
        },
        Home(place) {
            place.siblings[0].focus();
        },
        End(place) {
            place.siblings[place.siblings.length - 1].focus();
        },
        Enter(place) {
            if (submenuOf(place.item)) openMenu(place.item, true);
            else Depletion.menuBar.activate(place.item);
        },
        " "(place) {
            keys.Enter(place);
        },
        Escape(place) {
            if (place.parentItem) {
                closeMenu(place.parentItem);
                place.parentItem.focus();
            } else {
                Depletion.menuBar.leave();
            }
        },
        Tab() {
            closeAll();
            return false;
        },
    };

    menubar.addEventListener("keydown", (e) => {
        const item = e.target.closest('[role^="menuitem"]');
        if (!item || !Object.hasOwn(keys, e.key)) return;
        if (keys[e.key](placeOf(item)) === false) return;
        e.preventDefault();
        e.stopPropagation();
    });

    // F10 opens the menu bar, as on the desktop.
    document.addEventListener("keydown", (e) => {
        if (e.key === "F10" && !e.altKey && !e.ctrlKey && !e.metaKey && !Depletion.dialogs.isOpen()) {
            e.preventDefault();
            closeAll();
            setRovingFocus(topItems[0]);
        }
    });
})();
