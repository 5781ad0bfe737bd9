-- Each product under its brand.
INSERT INTO tbCategoriaProduto (cd_categoria, cd_produto) VALUES
    (1901, 101), -- Nutrivez Standard 1.0
    (1901, 102), -- Nutrivez Standard 1.2
    (1901, 103), -- Nutrivez Energy 1.5
    (1901, 104), -- Nutrivez Fibra 1.0
    (1901, 105), -- Nutrivez Fibra 1.3
    (1901, 106), -- Nutrivez Energy Fibra 1.5
    (1901, 107), -- Nutrivez Pulmo 1.5
    (1902, 108), -- Densivez 2.0
    (1902, 109), -- Densivez 2.0 Fibra
    (1903, 110), -- Vezoprot HP 1.25
    (1903, 111), -- Vezoprot UTI 1.3
    (1903, 112), -- Vezoprot Cicatriz 1.0
    (1903, 113), -- Vezoprot Bebida 1.5
    (1904, 114), -- Glicovez 1.0
    (1904, 115), -- Glicovez Light 0.9
    (1904, 116), -- Glicovez Oral Baunilha
    (1905, 117), -- Renavez Conservador 2.0
    (1905, 118), -- Renavez Diálise 2.0
    (1906, 119), -- Pepvez 1.0
    (1906, 120), -- Pepvez 1.5
    (1906, 121), -- Pepvez TCM 1.2
    (1907, 122), -- Imunovez Cirúrgico 1.0
    (1907, 123), -- Imunovez Trauma 1.5
    (1907, 124), -- Imunovez Onco 1.5
    (1908, 125), -- Vitavez Mais 1.5
    (1908, 126), -- Vitavez Compacto 2.0
    (1908, 127), -- Vitavez Sênior 1.2
    (1908, 128), -- Vitavez Néctar 1.5
    (1909, 150), -- Nutrivez Clássico 1.0
    (1909, 151), -- Nutrivez Clássico Fibra 1.0
    (1908, 152); -- Vitavez Mais 1.5 Coco

-- Products per clinical situation. 'C': the calculator's list, in the order of nu_ordem (the
-- usual first choice on top); 'P': the catalogue's list, shown by name.
-- Desnutrição Proteico-Calórica
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (103, 1, 'C', 1), -- Nutrivez Energy 1.5
    (108, 1, 'C', 2), -- Densivez 2.0
    (106, 1, 'C', 3), -- Nutrivez Energy Fibra 1.5
    (105, 1, 'C', 4), -- Nutrivez Fibra 1.3
    (102, 1, 'C', 5), -- Nutrivez Standard 1.2
    (103, 1, 'P', 0), -- Nutrivez Energy 1.5
    (106, 1, 'P', 0), -- Nutrivez Energy Fibra 1.5
    (108, 1, 'P', 0), -- Densivez 2.0
    (125, 1, 'P', 0), -- Vitavez Mais 1.5
    (126, 1, 'P', 0), -- Vitavez Compacto 2.0
    (113, 1, 'P', 0); -- Vezoprot Bebida 1.5
-- Diabetes Mellitus e Hiperglicemia
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (114, 2, 'C', 1), -- Glicovez 1.0
    (115, 2, 'C', 2), -- Glicovez Light 0.9
    (114, 2, 'P', 0), -- Glicovez 1.0
    (115, 2, 'P', 0), -- Glicovez Light 0.9
    (116, 2, 'P', 0); -- Glicovez Oral Baunilha
-- Doença Renal Crônica
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (117, 3, 'C', 1), -- Renavez Conservador 2.0
    (118, 3, 'C', 2), -- Renavez Diálise 2.0
    (117, 3, 'P', 0), -- Renavez Conservador 2.0
    (118, 3, 'P', 0); -- Renavez Diálise 2.0
-- Paciente Crítico em UTI
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (111, 4, 'C', 1), -- Vezoprot UTI 1.3
    (110, 4, 'C', 2), -- Vezoprot HP 1.25
    (120, 4, 'C', 3), -- Pepvez 1.5
    (119, 4, 'C', 4), -- Pepvez 1.0
    (123, 4, 'C', 5), -- Imunovez Trauma 1.5
    (111, 4, 'P', 0), -- Vezoprot UTI 1.3
    (110, 4, 'P', 0), -- Vezoprot HP 1.25
    (119, 4, 'P', 0), -- Pepvez 1.0
    (120, 4, 'P', 0), -- Pepvez 1.5
    (123, 4, 'P', 0); -- Imunovez Trauma 1.5
-- Lesão por Pressão e Feridas
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (112, 5, 'C', 1), -- Vezoprot Cicatriz 1.0
    (110, 5, 'C', 2), -- Vezoprot HP 1.25
    (112, 5, 'P', 0), -- Vezoprot Cicatriz 1.0
    (110, 5, 'P', 0), -- Vezoprot HP 1.25
    (113, 5, 'P', 0); -- Vezoprot Bebida 1.5
-- Oncologia e Caquexia
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (103, 6, 'C', 1), -- Nutrivez Energy 1.5
    (108, 6, 'C', 2), -- Densivez 2.0
    (122, 6, 'C', 3), -- Imunovez Cirúrgico 1.0
    (124, 6, 'P', 0), -- Imunovez Onco 1.5
    (126, 6, 'P', 0), -- Vitavez Compacto 2.0
    (125, 6, 'P', 0), -- Vitavez Mais 1.5
    (122, 6, 'P', 0); -- Imunovez Cirúrgico 1.0
-- Cirurgia de Grande Porte
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (122, 7, 'C', 1), -- Imunovez Cirúrgico 1.0
    (119, 7, 'C', 2), -- Pepvez 1.0
    (101, 7, 'C', 3), -- Nutrivez Standard 1.0
    (122, 7, 'P', 0), -- Imunovez Cirúrgico 1.0
    (124, 7, 'P', 0), -- Imunovez Onco 1.5
    (113, 7, 'P', 0); -- Vezoprot Bebida 1.5
-- Disfagia
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (128, 8, 'P', 0), -- Vitavez Néctar 1.5
    (126, 8, 'P', 0), -- Vitavez Compacto 2.0
    (125, 8, 'P', 0); -- Vitavez Mais 1.5
-- Idoso Frágil e Sarcopenia
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (127, 9, 'P', 0), -- Vitavez Sênior 1.2
    (113, 9, 'P', 0), -- Vezoprot Bebida 1.5
    (125, 9, 'P', 0); -- Vitavez Mais 1.5
-- Síndromes de Má Absorção
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (119, 10, 'C', 1), -- Pepvez 1.0
    (120, 10, 'C', 2), -- Pepvez 1.5
    (121, 10, 'C', 3), -- Pepvez TCM 1.2
    (119, 10, 'P', 0), -- Pepvez 1.0
    (120, 10, 'P', 0), -- Pepvez 1.5
    (121, 10, 'P', 0); -- Pepvez TCM 1.2
-- Doença Pulmonar Obstrutiva Crônica
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (107, 11, 'C', 1), -- Nutrivez Pulmo 1.5
    (108, 11, 'C', 2), -- Densivez 2.0
    (107, 11, 'P', 0), -- Nutrivez Pulmo 1.5
    (125, 11, 'P', 0); -- Vitavez Mais 1.5
-- Insuficiência Cardíaca e Restrição Hídrica
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (108, 12, 'C', 1), -- Densivez 2.0
    (109, 12, 'C', 2), -- Densivez 2.0 Fibra
    (103, 12, 'C', 3); -- Nutrivez Energy 1.5
-- Terapia Nutricional de Manutenção
INSERT INTO tbProdutoSituacao (cd_produto, cd_situacao_clinica, fg_tipo, nu_ordem) VALUES
    (101, 13, 'C', 1), -- Nutrivez Standard 1.0
    (104, 13, 'C', 2), -- Nutrivez Fibra 1.0
    (102, 13, 'C', 3), -- Nutrivez Standard 1.2
    (105, 13, 'C', 4), -- Nutrivez Fibra 1.3
    (150, 13, 'C', 5), -- Nutrivez Clássico 1.0
    (101, 13, 'P', 0), -- Nutrivez Standard 1.0
    (102, 13, 'P', 0), -- Nutrivez Standard 1.2
    (104, 13, 'P', 0), -- Nutrivez Fibra 1.0
    (105, 13, 'P', 0), -- Nutrivez Fibra 1.3
    (106, 13, 'P', 0), -- Nutrivez Energy Fibra 1.5
    (151, 13, 'P', 0); -- Nutrivez Clássico Fibra 1.0
